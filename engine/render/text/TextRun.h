#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;

    bool operator==(const TextRun&) const = default;
};

// Splits rich text into coloured runs: `<color=#RRGGBB>..</color>` (also #RRGGBBAA) nests, and
// text outside any tag takes baseColor. A tag that does not parse is kept as plain text, and an
// unmatched closing tag is dropped. With richText false the whole string is one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool richText = true);

// The text without its colour tags.
std::string StripRichText(std::string_view text);

}  // namespace Engine
