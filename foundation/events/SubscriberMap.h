#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/events/SubscriberKey.h"

namespace Velmora::Core::Internal {

// A map from subscriber key to a value that keeps subscription order: setting a key that is
// already there replaces its value in place, a new key goes last, removing closes the gap.
template <class Value>
class SubscriberMap {
public:
    struct Entry {
        Engine::SubscriberKey key;
        Value value;
    };

    bool Contains(const Engine::SubscriberKey& key) const { return positions.contains(key); }
    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }

    void Set(const Engine::SubscriberKey& key, Value value) {
        if (const auto found = positions.find(key); found != positions.end()) {
            entries[found->second].value = std::move(value);
            return;
        }
        positions.emplace(key, entries.size());
        entries.push_back(Entry{key, std::move(value)});
    }

    bool Erase(const Engine::SubscriberKey& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t position = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [otherKey, otherPosition] : positions) {
            if (otherPosition > position) --otherPosition;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<Engine::SubscriberKey, std::size_t> positions;
};

}  // namespace Velmora::Core::Internal
