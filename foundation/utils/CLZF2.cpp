#include "foundation/utils/CLZF2.h"

#include <algorithm>

#include "engine/compression/Lzf.h"

namespace Velmora::Core {

namespace {

// One reference of three stream bytes writes at most MAX_REF + 1 bytes, so no valid stream
// expands by more than this factor; a stream that claims more is refused instead of doubling
// the buffer without end.
constexpr size_t MaxExpansion = 90;

}  // namespace

size_t CLZF2::lzf_compress(const Bytes& input, Bytes& output) {
    const Engine::Lzf::Result result = Engine::Lzf::Compress(input, output);
    return result.outcome == Engine::Lzf::Outcome::Written ? result.written : 0;
}

size_t CLZF2::lzf_decompress(const Bytes& input, Bytes& output) {
    const Engine::Lzf::Result result = Engine::Lzf::Decompress(input, output);
    if (result.outcome == Engine::Lzf::Outcome::Corrupt) throw LzfError("LZF: the stream is truncated or corrupt");
    return result.outcome == Engine::Lzf::Outcome::Written ? result.written : 0;
}

CLZF2::Bytes CLZF2::Compress(const Bytes& input) {
    if (input.empty()) return {};
    Bytes output(input.size() * 2);
    size_t written = 0;
    while ((written = lzf_compress(input, output)) == 0) output.resize(output.size() * 2);
    output.resize(written);
    return output;
}

CLZF2::Bytes CLZF2::Decompress(const Bytes& input) {
    if (input.empty()) return {};
    const size_t limit = input.size() * MaxExpansion + 64;
    Bytes output(input.size() * 2);
    size_t written = 0;
    while ((written = lzf_decompress(input, output)) == 0) {
        if (output.size() >= limit) throw LzfError("LZF: the stream expands beyond what it can hold");
        output.resize(std::min(output.size() * 2, limit));
    }
    output.resize(written);
    return output;
}

}  // namespace Velmora::Core
