#pragma once

#include <map>
#include <stdexcept>
#include <vector>

namespace Velmora::Core {

// A dictionary stored as two parallel lists, keys and values, which the serializer reads and
// writes. Lists read back that differ in length, or that repeat a key, throw
// std::invalid_argument: nothing is taken over half-way.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        if (keys.empty() || values.empty()) {
            if (keys.size() != values.size()) throw std::invalid_argument("SerializableDictionary: keys and values differ in length");
            return;
        }
        if (keys.size() != values.size()) throw std::invalid_argument("SerializableDictionary: keys and values differ in length");
        std::map<TKey, TValue> read;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!read.emplace(keys[i], values[i]).second) throw std::invalid_argument("SerializableDictionary: a key is listed twice");
        }
        std::map<TKey, TValue>::swap(read);
    }
};

}  // namespace Velmora::Core
