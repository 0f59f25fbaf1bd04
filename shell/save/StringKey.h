#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::BlockGame {

// The 32-bit key of a text, as the save store and the skin and haptic tables use it. It is
// computed over the text's UTF-16 code units, so a key is the same on every platform and in
// every build; the scan stops at the first unit of value 0.
[[nodiscard]] std::int32_t StringKey(std::u16string_view units);
// The key of UTF-8 text (malformed bytes count as U+FFFD).
[[nodiscard]] std::int32_t StringKey(std::string_view utf8);

}  // namespace Velmora::BlockGame
