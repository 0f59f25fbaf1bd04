#pragma once

#include <string>
#include <string_view>

namespace Engine::Platform {

// Text that a native library hands over is only valid during its call and may be malformed: the
// program keeps a copy in which every byte that is not part of well-formed UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included) becomes U+FFFD. A null text is empty.
std::string CopyUtf8(const char* text);
std::string CopyUtf8(std::string_view text);

}  // namespace Engine::Platform
