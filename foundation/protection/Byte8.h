#pragma once

#include <cstdint>
#include <bit>

namespace Velmora::Core {

// The eight bytes of a 64-bit value in memory order (little-endian).
struct Byte8 {
    uint8_t byte0 = 0, byte1 = 0, byte2 = 0, byte3 = 0, byte4 = 0, byte5 = 0, byte6 = 0, byte7 = 0;

    template <class T>
        requires(sizeof(T) == 8)
    static Byte8 Of(T value) {
        return std::bit_cast<Byte8>(value);
    }
    template <class T>
        requires(sizeof(T) == 8)
    T As() const {
        return std::bit_cast<T>(*this);
    }
};
static_assert(sizeof(Byte8) == 8);

}  // namespace Velmora::Core
