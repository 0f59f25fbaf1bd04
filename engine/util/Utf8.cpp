#include "engine/util/Utf8.h"

#include <fmt/format.h>

namespace Engine::Utf8 {

std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    // The lead byte gives the sequence length.
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0) return std::nullopt;
    constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    char32_t codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < Minimum[extra] || codePoint > 0x10FFFF || surrogate) return std::nullopt;
    return codePoint;
}

bool IsValid(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        if (!DecodeNext(text, index)) return false;
    }
    return true;
}

std::string Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        if (DecodeNext(text, index)) {
            printable.append(text.substr(start, index - start));
        } else {
            for (std::size_t i = start; i < index; ++i) printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[i]));
        }
    }
    return printable;
}

}  // namespace Engine::Utf8
