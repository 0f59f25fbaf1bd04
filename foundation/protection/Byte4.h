#pragma once

#include <cstdint>
#include <bit>

namespace Velmora::Core {

// The four bytes of a 32-bit value in memory order (little-endian), so a float is scrambled by
// its bit pattern.
struct Byte4 {
    uint8_t byte0 = 0, byte1 = 0, byte2 = 0, byte3 = 0;

    template <class T>
        requires(sizeof(T) == 4)
    static Byte4 Of(T value) {
        return std::bit_cast<Byte4>(value);
    }
    template <class T>
        requires(sizeof(T) == 4)
    T As() const {
        return std::bit_cast<T>(*this);
    }
};
static_assert(sizeof(Byte4) == 4);

}  // namespace Velmora::Core
