#pragma once

#include <utility>

namespace Velmora::Core {

class KeyValuePairDeconstructExtension {
public:
    template <class K, class V>
    static void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
        key = pair.first;
        value = pair.second;
    }
};

}  // namespace Velmora::Core
