#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace Velmora::Core::Internal {

template <class E>
concept HashableEventKey = requires(const E& evt) {
    { std::hash<E>{}(evt) } -> std::convertible_to<std::size_t>;
};

// The containers keyed by a dispatcher's event values: hashed when the event type has a
// std::hash, ordered by operator< otherwise.
template <class E, class Value>
using EventKeyMap = std::conditional_t<HashableEventKey<E>, std::unordered_map<E, Value>, std::map<E, Value>>;
template <class E>
using EventKeySet = std::conditional_t<HashableEventKey<E>, std::unordered_set<E>, std::set<E>>;

}  // namespace Velmora::Core::Internal
