#pragma once

#include "engine/math/Color.h"

namespace Engine {

enum class FontStyle { Normal, Bold };
enum class TextAlignment { Left, Center, Right };

// How a string is laid out: pixel size (the font's em height in pixels), wrapping width
// (0 or less: no wrapping; lines break only at '\n'), alignment of each line within the block,
// extra spacing as a multiple of the line height, and whether colour tags are parsed.
struct TextSettings {
    int pixelSize = 32;
    FontStyle style = FontStyle::Normal;
    float maxWidth = 0.0f;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    bool richText = true;
    Color color = Color::White();

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Engine
