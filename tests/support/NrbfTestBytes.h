#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace NrbfTest {

// Assembles MS-NRBF streams by hand, field by field as the format lays them out (little-endian
// integers, strings prefixed by a 7-bit-group length), so tests state their bytes explicitly.
class Bytes {
public:
    Bytes& U8(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& Raw(std::initializer_list<std::uint8_t> values) {
        data.insert(data.end(), values);
        return *this;
    }
    Bytes& I32(std::int32_t value) { return Le(static_cast<std::uint32_t>(value), 4); }
    Bytes& I64(std::int64_t value) { return Le(static_cast<std::uint64_t>(value), 8); }
    Bytes& F32(float value) { return Le(std::bit_cast<std::uint32_t>(value), 4); }
    Bytes& Str(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) U8(static_cast<std::uint8_t>(length | 0x80));
        U8(static_cast<std::uint8_t>(length));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }

    // SerializationHeaderRecord: root id, header id -1, version 1.0.
    Bytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    Bytes& Reference(std::int32_t id) { return U8(9).I32(id); }
    Bytes& End() { return U8(11); }

    operator std::span<const std::uint8_t>() const { return data; }

    std::vector<std::uint8_t> data;

private:
    Bytes& Le(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
};

}  // namespace NrbfTest
