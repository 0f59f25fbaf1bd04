#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/text/TextRun.h"
#include "engine/render/text/TextSettings.h"

namespace Engine {

// One laid-out line: its coloured pieces left to right, its width and its left edge within the block.
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float x = 0.0f;
};

// Breaks rich text into lines (at '\n', and at spaces to fit settings.maxWidth; a word wider than
// the limit is broken between characters) and aligns them. The measure function gives the width
// in pixels of a plain UTF-8 string; lineHeight is one line's height, lineAdvance the distance
// between baselines. Pure layout: fonts supply the measurements.
class TextLayout {
public:
    using MeasureFunction = std::function<float(std::string_view)>;

    static TextLayout Build(std::string_view text, const TextSettings& settings, const MeasureFunction& measure,
                            float lineHeight, float lineAdvance);

    const std::vector<TextLine>& Lines() const { return lines; }
    float Width() const { return width; }
    float Height() const { return height; }
    // Top of line i measured down from the top of the block.
    float LineTop(std::size_t index) const { return static_cast<float>(index) * lineAdvance; }

private:
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    float lineAdvance = 0.0f;
};

}  // namespace Engine
