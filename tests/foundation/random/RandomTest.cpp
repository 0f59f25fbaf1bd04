#include "foundation/random/Random.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/random/RNG.h"

namespace Velmora::Core {
namespace {

TEST(Random, TheSameTextGivesTheSameSequence) {
    Random a("level-7"), b("level-7"), c("level-8");
    bool differs = false;
    for (int i = 0; i < 8; ++i) {
        const uint32_t next = a.Next();
        EXPECT_EQ(next, b.Next());
        differs |= next != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, StringSeededDrawRestoresTheGlobalState) {
    Engine::Random::InitState(42);
    const auto before = Engine::Random::GetState();
    const float first = Random::GetRandomFromStringSeed("seed", 0.0f, 10.0f);
    EXPECT_EQ(Engine::Random::GetState(), before);
    EXPECT_EQ(Random::GetRandomFromStringSeed("seed", 0.0f, 10.0f), first);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 10.0f);
}

TEST(Random, WeightedPickSkipsZeroWeights) {
    Engine::Random::InitState(7);
    const std::vector<std::pair<std::string, float>> values{{"never", 0.0f}, {"always", 1.0f}};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::GetWeightedRandom(values), "always");
    EXPECT_THROW(Random::GetWeightedRandom(std::vector<std::pair<int, float>>{}), std::out_of_range);
}

TEST(RNG, NormalDrawStaysInRangeAndAZeroSeedStaysZero) {
    RNG::set_seed(0x9E3779B97F4A7C15ull);
    double sum = 0.0;
    for (int i = 0; i < 2000; ++i) {
        const double draw = RNG::snd();
        ASSERT_GE(draw, -3.0);
        ASSERT_LT(draw, 3.0);
        sum += draw;
    }
    EXPECT_NEAR(sum / 2000.0, 0.0, 0.1);
    RNG::set_seed(0);
    EXPECT_EQ(RNG::Get(5.0f, 2.0f), 5.0f);
    EXPECT_EQ(RNG::seed(), 0u);
}

}  // namespace
}  // namespace Velmora::Core
