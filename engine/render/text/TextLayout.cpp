#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// The plain text with the colour of every byte, so lines can be cut anywhere and keep their colours.
struct ColouredText {
    std::string text;
    std::vector<Color> colours;
};

ColouredText Flatten(std::string_view source, const TextSettings& settings) {
    ColouredText flat;
    for (const TextRun& run : ParseRichText(source, settings.color, settings.richText)) {
        flat.text += run.text;
        flat.colours.insert(flat.colours.end(), run.text.size(), run.color);
    }
    return flat;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t NextCodepoint(const std::string& text, std::size_t i) {
    ++i;
    while (i < text.size() && IsContinuationByte(text[i])) ++i;
    return i;
}

TextLine MakeLine(const ColouredText& flat, std::size_t begin, std::size_t end, const TextLayout::MeasureFunction& measure) {
    // Trailing spaces take no room at a wrap.
    while (end > begin && flat.text[end - 1] == ' ') --end;
    TextLine line;
    for (std::size_t i = begin; i < end;) {
        std::size_t j = i + 1;
        while (j < end && flat.colours[j] == flat.colours[i]) ++j;
        line.runs.push_back({flat.text.substr(i, j - i), flat.colours[i]});
        i = j;
    }
    line.width = end > begin ? measure(std::string_view(flat.text).substr(begin, end - begin)) : 0.0f;
    return line;
}

// Cuts one paragraph (no '\n') into lines no wider than maxWidth where the text allows.
void BreakParagraph(const ColouredText& flat, std::size_t begin, std::size_t end, float maxWidth,
                    const TextLayout::MeasureFunction& measure, std::vector<TextLine>& out) {
    const std::string_view text(flat.text);
    auto fits = [&](std::size_t from, std::size_t to) { return maxWidth <= 0.0f || measure(text.substr(from, to - from)) <= maxWidth; };
    std::size_t lineStart = begin;
    while (true) {
        if (fits(lineStart, end)) {
            out.push_back(MakeLine(flat, lineStart, end, measure));
            return;
        }
        // The last word end that still fits.
        std::size_t breakAt = lineStart;
        for (std::size_t i = lineStart; i < end; ++i) {
            if (text[i] != ' ' || i == lineStart) continue;
            if (!fits(lineStart, i)) break;
            breakAt = i;
        }
        if (breakAt == lineStart) {
            // A single word wider than the line: keep as many characters as fit (at least one).
            std::size_t cut = NextCodepoint(flat.text, lineStart);
            for (std::size_t next = NextCodepoint(flat.text, cut); cut < end && fits(lineStart, std::min(next, end));
                 next = NextCodepoint(flat.text, next))
                cut = std::min(next, end);
            breakAt = cut;
        }
        out.push_back(MakeLine(flat, lineStart, breakAt, measure));
        lineStart = breakAt;
        while (lineStart < end && text[lineStart] == ' ') ++lineStart;
        if (lineStart >= end) return;
    }
}

}  // namespace

TextLayout TextLayout::Build(std::string_view source, const TextSettings& settings, const MeasureFunction& measure,
                             float lineHeight, float lineAdvance_) {
    TextLayout layout;
    layout.lineAdvance = lineAdvance_;
    const ColouredText flat = Flatten(source, settings);
    if (flat.text.empty()) return layout;
    std::size_t start = 0;
    while (start <= flat.text.size()) {
        std::size_t newline = flat.text.find('\n', start);
        if (newline == std::string::npos) newline = flat.text.size();
        BreakParagraph(flat, start, newline, settings.maxWidth, measure, layout.lines);
        start = newline + 1;
    }
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    for (TextLine& line : layout.lines) {
        const float spare = layout.width - line.width;
        if (settings.alignment == TextAlignment::Center) line.x = spare * 0.5f;
        if (settings.alignment == TextAlignment::Right) line.x = spare;
    }
    layout.height = lineHeight + static_cast<float>(layout.lines.size() - 1) * lineAdvance_;
    return layout;
}

}  // namespace Engine
