#include "engine/render/text/TextRun.h"

#include <string>

namespace Engine {

namespace {

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

// Appends to the last run when it has the same colour, so runs stay as few as possible.
void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

// Reads "<color=#...>" at the start of text; returns its length, or 0 when it is not a valid tag.
std::size_t ReadOpenTag(std::string_view text, Color& color) {
    if (!text.starts_with(OpenPrefix)) return 0;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string value(text.substr(OpenPrefix.size(), end - OpenPrefix.size()));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return Color::TryParseHex(value.c_str(), color) ? end + 1 : 0;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, baseColor);
        return runs;
    }
    std::vector<Color> stack{baseColor};
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        Color tagColor;
        std::size_t tagLength = 0;
        bool closing = false;
        if (rest.starts_with(CloseTag)) {
            tagLength = CloseTag.size();
            closing = true;
        } else {
            tagLength = ReadOpenTag(rest, tagColor);
        }
        if (tagLength == 0) {
            ++i;
            continue;
        }
        Append(runs, text.substr(plainStart, i - plainStart), stack.back());
        if (closing) {
            if (stack.size() > 1) stack.pop_back();
        } else {
            stack.push_back(tagColor);
        }
        i += tagLength;
        plainStart = i;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, Color::White())) plain += run.text;
    return plain;
}

}  // namespace Engine
