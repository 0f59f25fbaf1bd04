#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Core {

// A stream that cannot be decompressed: truncated, referring before its own start, or claiming
// to expand beyond anything LZF can produce.
class LzfError : public std::runtime_error {
public:
    explicit LzfError(const std::string& message) : std::runtime_error(message) {}
};

// LZF compression of whole byte arrays, in the stream format of liblzf. The output buffer
// starts at twice the input and doubles until the result fits. Each call keeps its own hash
// table, so two threads may compress at once. Empty input gives empty output.
class CLZF2 {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr int HLOG = 14;
    static constexpr int HSIZE = 1 << HLOG;
    static constexpr int MAX_LIT = 1 << 5;
    static constexpr int MAX_OFF = 1 << 13;
    static constexpr int MAX_REF = (1 << 8) + (1 << 3);

    static Bytes Compress(const Bytes& input);
    // Throws LzfError for a stream that does not decompress.
    static Bytes Decompress(const Bytes& input);

    // Into the whole of output; the bytes written, 0 when output is too small.
    static size_t lzf_compress(const Bytes& input, Bytes& output);
    // The same; a corrupt stream throws LzfError.
    static size_t lzf_decompress(const Bytes& input, Bytes& output);
};

}  // namespace Velmora::Core
