#include "shell/save/StringKey.h"

#include "engine/util/Utf8.h"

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
        if (!accumulator.Add(Engine::Utf8::DecodeNext(utf8, index).value_or(Replacement))) break;
    }
    return accumulator.Key();
}

}  // namespace Velmora::BlockGame
