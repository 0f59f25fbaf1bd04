#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

// The LZF stream of liblzf: runs of literals and back references. Both calls write into the
// given output and return the bytes written. Any thread: neither keeps state between calls.
class Lzf {
public:
    enum class Outcome { Written, OutputTooSmall, Corrupt };

    struct Result {
        Outcome outcome;
        std::size_t written;
    };

    // OutputTooSmall when the stream does not fit.
    static Result Compress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);
    // OutputTooSmall when the plain bytes do not fit; Corrupt for a stream that is truncated or
    // refers before its own start.
    static Result Decompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);
};

}  // namespace Engine
