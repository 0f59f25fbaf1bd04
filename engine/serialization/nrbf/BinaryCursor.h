#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serialization/nrbf/NrbfError.h"
#include "engine/util/Utf8.h"

namespace Engine::Nrbf {

// Reads little-endian values from a byte span. Every read checks the bytes that remain first
// and throws NrbfError naming the offset, so no read can run past the end.
class BinaryCursor {
public:
    explicit BinaryCursor(std::span<const std::uint8_t> bytes_) : bytes(bytes_) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        if (count > Remaining()) {
            Fail("the stream ends early: " + std::to_string(count) + " bytes needed, " +
                 std::to_string(Remaining()) + " left");
        }
        const auto read = bytes.subspan(position, count);
        position += count;
        return read;
    }

    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }

    template <std::integral T>
    T ReadInt() {
        using Unsigned = std::make_unsigned_t<T>;
        const auto raw = ReadBytes(sizeof(T));
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<Unsigned>(value | (static_cast<Unsigned>(raw[i]) << (8 * i)));
        }
        return static_cast<T>(value);
    }

    float ReadSingle() { return std::bit_cast<float>(ReadInt<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(ReadInt<std::uint64_t>()); }

    // A UTF-8 string prefixed by its byte length (see ReadLengthPrefixedBytes); fails when the
    // bytes are not well-formed UTF-8.
    std::string ReadLengthPrefixedString() {
        const std::size_t start = position;
        std::string text = ReadLengthPrefixedBytes();
        if (!Utf8::IsValid(text)) FailAt(start, "a string is not valid UTF-8");
        return text;
    }

    // The bytes of a string prefixed by their length in 7-bit groups (low group first, high bit
    // set on every byte but the last, at most 5 bytes, at most 2^31 - 1), unchecked.
    std::string ReadLengthPrefixedBytes() {
        const std::size_t start = position;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t byte = ReadByte();
            if (i == 4 && (byte & 0xF8) != 0) FailAt(start, "string length exceeds 2^31 - 1 bytes");
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) break;
        }
        const auto text = ReadBytes(length);
        return std::string(text.begin(), text.end());
    }

    [[noreturn]] void Fail(std::string_view what) const { FailAt(position, what); }

    [[noreturn]] static void FailAt(std::size_t offset, std::string_view what) {
        throw NrbfError("at byte " + std::to_string(offset) + ": " + std::string(what));
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace Engine::Nrbf
