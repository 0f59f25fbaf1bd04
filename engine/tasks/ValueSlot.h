#pragma once

#include <optional>
#include <utility>

namespace Engine::Detail {

// Where a task keeps its result until someone reads it. Written once, before the outcome is
// published; read after.
template <class T>
class ValueSlot {
public:
    template <class U>
    void Emplace(U&& value) {
        stored.emplace(std::forward<U>(value));
    }
    T& Get() { return *stored; }

private:
    std::optional<T> stored;
};

template <>
class ValueSlot<void> {};

}  // namespace Engine::Detail
