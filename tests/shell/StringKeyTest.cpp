#include <gtest/gtest.h>

#include <string>

#include "shell/save/StringKey.h"

namespace {

using Velmora::BlockGame::StringKey;

TEST(StringKey, MatchesTheKnownKeys) {
    const struct {
        const char* text;
        std::int32_t key;
    } cases[] = {
        {"audio", 1527888204},
        {"haptic", 617613459},
        {"Skin Controller Save", -539011126},
        {"level", 1594891052},
        {"score", -2047946048},
        {"", 371857150},
        {"Velmora.Progression.GameProgressionData", 1850322226},
    };
    for (const auto& c : cases) EXPECT_EQ(StringKey(c.text), c.key) << c.text;
}

TEST(StringKey, Utf8TextKeysLikeItsUtf16Units) {
    // Accented letters are one unit each; a character beyond the basic plane is a surrogate pair.
    EXPECT_EQ(StringKey("Crème brûlée"), StringKey(u"Crème brûlée"));
    EXPECT_EQ(StringKey("skin \xF0\x9F\x98\x80 gold"), StringKey(u"skin \U0001F600 gold"));
    // A malformed byte counts as the replacement character.
    EXPECT_EQ(StringKey("a\xFF"
                        "b"),
              StringKey(u"a\uFFFDb"));
}

TEST(StringKey, StopsAtTheFirstZeroUnit) {
    EXPECT_EQ(StringKey(std::string("audio\0tail", 10)), StringKey("audio"));
    EXPECT_EQ(StringKey(std::u16string(u"level\0x", 7)), StringKey("level"));
}

}  // namespace
