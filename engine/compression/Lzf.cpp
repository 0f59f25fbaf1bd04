#include "engine/compression/Lzf.h"

#include <cerrno>
#include <climits>

#include <lzf.h>

namespace Engine {

namespace {

bool FitsTheLibrary(std::size_t size) { return size <= UINT_MAX; }

}  // namespace

Lzf::Result Lzf::Compress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    if (input.empty()) return {Outcome::Written, 0};
    if (!FitsTheLibrary(input.size()) || !FitsTheLibrary(output.size())) return {Outcome::OutputTooSmall, 0};
    const unsigned int written =
        lzf_compress(input.data(), static_cast<unsigned int>(input.size()), output.data(), static_cast<unsigned int>(output.size()));
    if (written == 0) return {Outcome::OutputTooSmall, 0};
    return {Outcome::Written, written};
}

Lzf::Result Lzf::Decompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
    if (input.empty()) return {Outcome::Written, 0};
    if (!FitsTheLibrary(input.size()) || !FitsTheLibrary(output.size())) return {Outcome::OutputTooSmall, 0};
    errno = 0;
    const unsigned int written =
        lzf_decompress(input.data(), static_cast<unsigned int>(input.size()), output.data(), static_cast<unsigned int>(output.size()));
    if (written > 0) return {Outcome::Written, written};
    // The library tells the two failures apart only through errno.
    return {errno == E2BIG ? Outcome::OutputTooSmall : Outcome::Corrupt, 0};
}

}  // namespace Engine
