#pragma once

#include <utility>

namespace Velmora::Core {

// A plain pair of values.
template <class A, class B>
struct Tuple {
    Tuple() = default;
    Tuple(A first, B second) : First(std::move(first)), Second(std::move(second)) {}

    A First{};
    B Second{};
};

}  // namespace Velmora::Core
