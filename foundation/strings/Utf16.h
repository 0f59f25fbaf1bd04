#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

// UTF-8 text to UTF-16 little-endian bytes (no byte-order mark) and back. Malformed input
// becomes U+FFFD; a trailing odd byte is dropped.
class Utf16 {
public:
    static std::vector<uint8_t> ToUtf16LittleEndian(std::string_view utf8);
    static std::string FromUtf16LittleEndian(std::span<const uint8_t> bytes);
};

}  // namespace Velmora::Core
