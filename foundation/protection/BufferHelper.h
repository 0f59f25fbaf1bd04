#pragma once

#include <cstdint>
#include <vector>

namespace Velmora::Core {

// Zero-byte trimming and bit fields in a byte buffer (bit k is bit k mod 8 of byte k / 8).
class BufferHelper {
public:
    // Cuts the zero bytes at both ends, keeping at least one byte.
    static std::vector<uint8_t> TrimBuffer(const std::vector<uint8_t>& buffer, uint32_t& numBottomCutBytes, uint32_t& numTopCutBytes);
    static std::vector<uint8_t> TrimBuffer(const std::vector<uint8_t>& buffer);

    // ORs dataBitSize bits of data, from dataBitOffset, into the stream at bitOffset. False, and
    // nothing changed, when the field does not fit.
    static bool SetBitsOnBuffer(std::vector<uint8_t>& buffer, uint32_t bitOffset, uint8_t data, uint32_t dataBitOffset,
                                uint32_t dataBitSize);
    static bool ExtractBitsFromBuffer(const std::vector<uint8_t>& buffer, uint32_t bitOffset, uint32_t dataBitSize,
                                      uint32_t dataBitOffset, uint8_t& data);
};

}  // namespace Velmora::Core
