#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

namespace {

constexpr std::uint32_t Seed = 5381;
constexpr std::uint32_t OddFactor = 1566083941;
constexpr char32_t Replacement = 0xFFFD;

// Two interleaved accumulators over the units, in unsigned (modulo 2^32) arithmetic.
class KeyAccumulator {
public:
    // False once a unit of value 0 ends the text.
    bool Add(char16_t unit) {
        if (unit == 0) return false;
        std::uint32_t& h = even ? h1 : h2;
        h = (h * 33u) ^ unit;
        even = !even;
        return true;
    }
    bool Add(char32_t codePoint) {
        if (codePoint < 0x10000) return Add(static_cast<char16_t>(codePoint));
        const char32_t offset = codePoint - 0x10000;
        return Add(static_cast<char16_t>(0xD800 + (offset >> 10))) && Add(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    std::int32_t Key() const { return static_cast<std::int32_t>(h1 + h2 * OddFactor); }

private:
    std::uint32_t h1 = Seed;
    std::uint32_t h2 = Seed;
    bool even = true;
};

// Decodes one code point starting at text[index] and moves index past it.
char32_t NextCodePoint(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    // The lead byte gives the sequence length; overlong forms decode as the replacement.
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0) return Replacement;
    constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    const char32_t minimum = Minimum[extra];
    char32_t codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (index >= text.size() || (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) return Replacement;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index++]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? Replacement : codePoint;
}

}  // namespace

std::int32_t StringKey(std::u16string_view units) {
    KeyAccumulator accumulator;
    for (char16_t unit : units) {
        if (!accumulator.Add(unit)) break;
    }
    return accumulator.Key();
}

std::int32_t StringKey(std::string_view utf8) {
    KeyAccumulator accumulator;
    for (std::size_t index = 0; index < utf8.size();) {
        if (!accumulator.Add(NextCodePoint(utf8, index))) break;
    }
    return accumulator.Key();
}

}  // namespace Velmora::BlockGame
