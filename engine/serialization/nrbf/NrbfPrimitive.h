#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/serialization/nrbf/DateTimeValue.h"

namespace Engine::Nrbf {

// The primitive types of the format. 4 is unused; Null and String name no primitive value.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The length of the UTF-8 sequence that starts with this byte, or 0 when it cannot start one.
inline int Utf8SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// One character, kept as the 1 to 4 bytes of its UTF-8 form.
struct CharValue {
    std::string Utf8;
    bool operator==(const CharValue&) const = default;
};

// A decimal number, kept as the text the stream carries.
struct DecimalValue {
    std::string Text;
    bool operator==(const DecimalValue&) const = default;
};

// A duration in 100-nanosecond ticks.
struct TimeSpanValue {
    std::int64_t Ticks = 0;
    bool operator==(const TimeSpanValue&) const = default;
};

// A primitive value; the alternative held tells its type (see PrimitiveTypeOf).
using NrbfPrimitive = std::variant<bool, std::uint8_t, CharValue, DecimalValue, double, std::int16_t,
                                   std::int32_t, std::int64_t, std::int8_t, float, TimeSpanValue,
                                   DateTimeValue, std::uint16_t, std::uint32_t, std::uint64_t>;

inline PrimitiveType PrimitiveTypeOf(const NrbfPrimitive& value) {
    // Same order as the alternatives of NrbfPrimitive.
    static constexpr std::array<PrimitiveType, std::variant_size_v<NrbfPrimitive>> types = {
        PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
        PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
        PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64};
    return types[value.index()];
}

}  // namespace Engine::Nrbf
