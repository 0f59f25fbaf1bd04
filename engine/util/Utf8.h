#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Decodes the code point that starts at text[index] and moves index past what it used. A
// malformed sequence (bad lead byte, missing continuation, overlong form, surrogate, beyond
// U+10FFFF) gives nothing; index then stands after the lead byte or at the first byte that
// broke the sequence, so a scan always moves on.
[[nodiscard]] std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& index);

// Whether the whole text is well-formed UTF-8.
[[nodiscard]] bool IsValid(std::string_view text);

// The text for a log line: well-formed characters as they are, every byte of a malformed
// sequence as \xNN.
[[nodiscard]] std::string Printable(std::string_view text);

}  // namespace Engine::Utf8
