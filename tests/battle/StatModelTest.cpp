#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "battle/character/PlayerStats.h"
#include "battle/stats/FloatToInt.h"
#include "battle/stats/ResourcedStat.h"
#include "battle/stats/Stat.h"

namespace {

using namespace Velmora::Stats;
using Velmora::Character::PlayerStats;

struct TotalCase {
    const char* name;
    float base;
    bool rounded;
    float maxCap;
    std::vector<std::pair<float, ModifierType>> modifiers;
    float expected;
};

TEST(StatModel, TotalsFollowKindOrderCapsAndRounding) {
    const float big = Stat::LargestValue;
    const std::vector<TotalCase> cases = {
        {"two additive tenths", 100, false, big, {{0.1f, ModifierType::AdditivePercentage}, {0.1f, ModifierType::AdditivePercentage}}, 120},
        {"two multiplicative tenths", 100, false, big, {{0.1f, ModifierType::MultiplicativePercentage}, {0.1f, ModifierType::MultiplicativePercentage}}, 121},
        {"scaled flat is scaled", 100, false, big, {{0.5f, ModifierType::AdditivePercentage}, {10, ModifierType::ScaledFlat}}, 165},
        {"non-scaled flat after scaling", 100, false, big, {{10, ModifierType::NonScaledFlat}, {0.5f, ModifierType::AdditivePercentage}}, 160},
        {"override wins", 100, false, big, {{10, ModifierType::NonScaledFlat}, {7, ModifierType::Overridden}}, 7},
        {"override of 0 has no effect", 100, false, big, {{0, ModifierType::Overridden}, {5, ModifierType::NonScaledFlat}}, 105},
        {"percent on a zero base stays 0", 0, false, 100, {{0.5f, ModifierType::AdditivePercentage}}, 0},
        {"max cap", 0, false, 100, {{80, ModifierType::NonScaledFlat}, {80, ModifierType::NonScaledFlat}}, 100},
        {"min cap", 10, false, big, {{-50, ModifierType::NonScaledFlat}}, 0},
        {"rounding halves away from zero", 2, true, big, {{0.5f, ModifierType::NonScaledFlat}}, 3},
        {"rounding below half", 2, true, big, {{0.4f, ModifierType::NonScaledFlat}}, 2},
    };
    for (const TotalCase& c : cases) {
        Stat stat(c.base, c.rounded, 0.0f, c.maxCap);
        for (const auto& [value, type] : c.modifiers) stat.AddModifier(MakeModifier(value, type));
        EXPECT_FLOAT_EQ(stat.TotalValue(), c.expected) << c.name;
    }
}

TEST(StatModel, NewStatReportsItsRawBaseUntilChanged) {
    Stat stat(150.0f, false, 0.0f, 100.0f);
    EXPECT_EQ(stat.TotalValue(), 150.0f);
    stat.AddModifier(MakeModifier(0.0f, ModifierType::NonScaledFlat));
    EXPECT_EQ(stat.TotalValue(), 100.0f);
}

TEST(StatModel, CopiesAndSimulationsShareModifiersButNotLists) {
    Stat stat(10.0f, false, 0.0f, Stat::LargestValue);
    stat.AddModifier(MakeModifier(5.0f, ModifierType::NonScaledFlat));
    Stat simulated = stat.SimulateStatWithModifiers({MakeModifier(1.0f, ModifierType::AdditivePercentage)});
    EXPECT_EQ(simulated.TotalValue(), 25.0f);
    EXPECT_EQ(stat.TotalValue(), 15.0f);
    EXPECT_EQ(stat.Modifiers().size(), 1u);
    // The copy holds the very modifier object, not a copy of it (its list is sorted by kind).
    EXPECT_EQ(simulated.Modifiers().back(), stat.Modifiers().front());
}

TEST(StatModel, RemovingModifiers) {
    int owner = 0;
    Stat stat(10.0f, false, 0.0f, Stat::LargestValue);
    stat.AddModifier(MakeModifier(5.0f, ModifierType::NonScaledFlat, &owner));
    stat.AddModifier(MakeModifier(1.0f, ModifierType::NonScaledFlat));
    EXPECT_EQ(stat.TotalValue(), 16.0f);
    EXPECT_FALSE(stat.RemoveModifiersBySource(&stat));
    EXPECT_TRUE(stat.RemoveModifiersBySource(&owner));
    EXPECT_EQ(stat.TotalValue(), 11.0f);
    stat.RemoveAllModifiers();
    EXPECT_EQ(stat.TotalValue(), 10.0f);
}

TEST(StatModel, ResourceClampsToTotalAndRoundsHalvesToEven) {
    struct Case {
        float written;
        float expected;
    };
    for (const Case c : {Case{10.5f, 10.0f}, Case{11.5f, 12.0f}, Case{250.0f, 100.0f}, Case{-5.0f, 0.0f}}) {
        ResourcedStat health(100.0f, true, 0.0f, Stat::LargestValue);
        health.SetCurrentValue(c.written);
        EXPECT_EQ(health.CurrentValue(), c.expected) << c.written;
    }
    ResourcedStat health(100.0f, true, 0.0f, Stat::LargestValue);
    health.SetCurrentValue(-1.0f);
    EXPECT_TRUE(health.IsMinimumValue());
}

TEST(StatModel, PlayerStatsCapsAndMaxHealthRebuild) {
    PlayerStats stats(100.0f, 10.0f, 0.0f, 3.0f);
    EXPECT_EQ(stats.XpGainPercentage, 100.0f);
    for (int i = 0; i < 5; ++i) {
        stats.Lifesteal->AddModifier(MakeModifier(40.0f, ModifierType::NonScaledFlat));
        stats.RicochetDamage->AddModifier(MakeModifier(40.0f, ModifierType::NonScaledFlat));
    }
    EXPECT_EQ(stats.Lifesteal->TotalValue(), 100.0f);
    EXPECT_EQ(stats.RicochetDamage->TotalValue(), 100.0f);

    stats.Health->SetCurrentValue(30.0f);
    stats.AddMaxHealthModifier(MakeModifier(20.0f, ModifierType::NonScaledFlat));
    EXPECT_EQ(stats.Health->TotalValue(), 120.0f);
    EXPECT_EQ(stats.Health->CurrentValue(), 120.0f);
}

TEST(StatModel, FloatToIntegerOfInfiniteOrUndefinedIsZero) {
    EXPECT_EQ(CeilToInt(10.0f / 0.0f), 0);
    EXPECT_EQ(CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(CeilToInt(2.1f), 3);
    EXPECT_EQ(TruncateToInt(7.5f), 7);
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
}

}  // namespace
