#include <gtest/gtest.h>

#include <string>

#include "puzzle/windows/CompletionText.h"

namespace Velmora::BlockGame {
namespace {

TEST(CompletionText, LostBattleFiguresAreGuardedAndCultureFree) {
    struct Case {
        int currentWave;
        int totalWaves;
        int wavesReached;
        float ratio;
        std::string percent;
    };
    const Case cases[] = {
        {1, 10, 0, 0.0f, "0.00%"},     // lost in the first wave
        {5, 10, 4, 0.4f, "40.00%"},    // lost in wave 5 of 10
        {4, 12, 3, 0.25f, "25.00%"},
        {3, 9, 2, 2.0f / 9.0f, "22.22%"},
        {0, 10, 0, 0.0f, "0.00%"},     // before the first wave: never negative
        {3, 0, 2, 0.0f, "0.00%"},      // no waves: no division by zero
        {12, 10, 11, 1.0f, "100.00%"}, // a count past the total stays a full bar
    };
    for (const Case& c : cases) {
        const LostBattleCompletion completion = LostBattleCompletion::From(c.currentWave, c.totalWaves);
        SCOPED_TRACE(testing::Message() << "wave " << c.currentWave << " of " << c.totalWaves);
        EXPECT_EQ(completion.wavesReached, c.wavesReached);
        EXPECT_FLOAT_EQ(completion.ratio, c.ratio);
        EXPECT_EQ(completion.percentText, c.percent);
    }
}

TEST(CompletionText, TheFirstLevelIsWorldOne) {
    EXPECT_EQ(WorldText(0), "World 1");
    EXPECT_EQ(WorldText(41), "World 42");
}

}  // namespace
}  // namespace Velmora::BlockGame
