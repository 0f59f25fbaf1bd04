#include "foundation/protection/BufferHelper.h"

#include <cstddef>

using std::size_t;

namespace Velmora::Core {

namespace {

bool FieldFits(size_t bufferSize, uint32_t bitOffset, uint32_t dataBitOffset, uint32_t dataBitSize) {
    if (bitOffset / 8 >= bufferSize) return false;
    if (dataBitOffset + dataBitSize > 8) return false;
    const bool crosses = bitOffset % 8 + dataBitSize > 8;
    return !crosses || bitOffset / 8 + 1 < bufferSize;
}

}  // namespace

std::vector<uint8_t> BufferHelper::TrimBuffer(const std::vector<uint8_t>& buffer, uint32_t& numBottomCutBytes, uint32_t& numTopCutBytes) {
    numBottomCutBytes = 0;
    numTopCutBytes = 0;
    if (buffer.empty()) return buffer;
    size_t first = 0;
    while (first < buffer.size() && buffer[first] == 0) ++first;
    if (first == buffer.size()) {
        // All zero: the first byte stays and the others count as cut from the end.
        numTopCutBytes = static_cast<uint32_t>(buffer.size() - 1);
        return {buffer.front()};
    }
    size_t last = buffer.size() - 1;
    while (buffer[last] == 0) --last;
    numBottomCutBytes = static_cast<uint32_t>(first);
    numTopCutBytes = static_cast<uint32_t>(buffer.size() - 1 - last);
    if (first == 0 && last == buffer.size() - 1) return buffer;
    return {buffer.begin() + static_cast<std::ptrdiff_t>(first), buffer.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

std::vector<uint8_t> BufferHelper::TrimBuffer(const std::vector<uint8_t>& buffer) {
    uint32_t bottom = 0, top = 0;
    return TrimBuffer(buffer, bottom, top);
}

bool BufferHelper::SetBitsOnBuffer(std::vector<uint8_t>& buffer, uint32_t bitOffset, uint8_t data, uint32_t dataBitOffset,
                                   uint32_t dataBitSize) {
    if (!FieldFits(buffer.size(), bitOffset, dataBitOffset, dataBitSize)) return false;
    const uint32_t field = (static_cast<uint32_t>(data) >> dataBitOffset) & ((1u << dataBitSize) - 1u);
    const uint32_t shifted = field << (bitOffset % 8);
    buffer[bitOffset / 8] |= static_cast<uint8_t>(shifted);
    if (bitOffset % 8 + dataBitSize > 8) buffer[bitOffset / 8 + 1] |= static_cast<uint8_t>(shifted >> 8);
    return true;
}

bool BufferHelper::ExtractBitsFromBuffer(const std::vector<uint8_t>& buffer, uint32_t bitOffset, uint32_t dataBitSize,
                                         uint32_t dataBitOffset, uint8_t& data) {
    if (!FieldFits(buffer.size(), bitOffset, dataBitOffset, dataBitSize)) return false;
    uint32_t window = buffer[bitOffset / 8];
    if (bitOffset % 8 + dataBitSize > 8) window |= static_cast<uint32_t>(buffer[bitOffset / 8 + 1]) << 8;
    const uint32_t field = (window >> (bitOffset % 8)) & ((1u << dataBitSize) - 1u);
    data = static_cast<uint8_t>(field << dataBitOffset);
    return true;
}

}  // namespace Velmora::Core
