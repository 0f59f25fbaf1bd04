/*
 * Checks which perks can be offered, how they describe themselves and what they do when activated.
 * Selection is tested on a bare collection, tracker and provider, while the display and activation
 * tests need a BattleWorld because perks read and change the hero, the stats or the wallet.
 * Display texts are compared exactly, including the colour tags.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/perks/InGamePerkTracker.h"
#include "battle/skills/AmmoSkillData.h"
#include "battle/skills/HealSkillData.h"
#include "battle/skills/IncreaseArmorSkill.h"
#include "battle/skills/IncreaseLifestealSkill.h"
#include "battle/skills/RicochetSkill.h"
#include "battle/skills/XpSkillData.h"
#include "battle/skills/IncreaseDamageUpgrade.h"
#include "battle/skills/IncreaseHealthUpgrade.h"
#include "battle/skills/IncreaseXPGainUpgrade.h"
#include "engine/random/Random.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::Duskharrow::Skills;
using Velmora::PerksSystem::InGamePerkTracker;
using Velmora::PerksSystem::PerksCollectionProvider;
using Velmora::SkillSystem::SkillDataCollection;

std::shared_ptr<IncreaseArmorSkill> Armor(int limit) {
    auto perk = std::make_shared<IncreaseArmorSkill>();
    perk->maximumActivationLimit = limit;
    // Appears in the display text as #FF7F00: half of 255 is 127.5, which is cut to 127, or 7F.
    perk->UpgradeTextColor = {1.0f, 0.5f, 0.0f};
    return perk;
}

TEST(Perks, ALimitedPerkIsOfferedUntilItsLimitInOneBattle) {
    SkillDataCollection collection;
    auto limited = Armor(2);
    collection.SkillEntryDataCollection = {limited, std::make_shared<AmmoSkillData>(), std::make_shared<XpSkillData>(),
                                           std::make_shared<HealSkillData>(), std::make_shared<RicochetSkill>()};
    InGamePerkTracker tracker;
    // Holds the tracker by reference, so each draw sees the counts as they are at that moment.
    auto rule = [&tracker](Velmora::SkillSystem::ISkillData& perk) { return !tracker.IsReachedLimit(perk); };
    tracker.IncrementPerkTracker(*limited);
    EXPECT_FALSE(tracker.IsReachedLimit(*limited));
    tracker.IncrementPerkTracker(*limited);
    EXPECT_TRUE(tracker.IsReachedLimit(*limited));
    Engine::Random::InitState(3);
    // With the limited perk excluded, four candidates remain for three places. Repeating the draw
    // makes it unlikely that a wrong offer slips through by chance, and the set shows that no perk
    // is offered twice in one draw.
    for (int draw = 0; draw < 20; ++draw) {
        const auto offered = collection.GetRandomSkills(3, rule);
        ASSERT_EQ(offered.size(), 3u);
        EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), 3u);
        for (auto* perk : offered) EXPECT_NE(perk, limited.get());
    }
    // Counts belong to the tracker and not to the perk, so a new tracker offers the perk again.
    EXPECT_FALSE(InGamePerkTracker().IsReachedLimit(*limited));
}

TEST(Perks, CollectionsCoverTheirLevelRanges) {
    PerksCollectionProvider provider;
    auto low = std::make_shared<SkillDataCollection>();
    auto high = std::make_shared<SkillDataCollection>();
    provider.collectionInfo = {{1, 5, low}, {5, 10, high}};
    EXPECT_EQ(provider.GetCollection(4), low.get());
    // A range includes its first level and excludes its last: level 5 belongs to the second
    // collection, and level 10 to none, which gives null.
    EXPECT_EQ(provider.GetCollection(5), high.get());
    EXPECT_EQ(provider.GetCollection(10), nullptr);
}

TEST(Perks, TwoOfferablePerksShowTwoCards) {
    BattleSetup setup;
    auto collection = std::make_shared<SkillDataCollection>();
    collection->SkillEntryDataCollection = {std::make_shared<AmmoSkillData>(), std::make_shared<XpSkillData>()};
    setup.perks = {{1, 10, collection}};
    BattleWorld world(setup);
    world.Step();
    // Level 2 lies within the range 1 to 10. Only two perks are available for three cards, so the
    // last card is switched off.
    world.perks->ShowPerkSelection(2);
    EXPECT_TRUE(world.cards[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(world.cards[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(world.cards[2]->GetObject().ActiveSelf());
}

TEST(Perks, DisplayValuesShowBeforeAndAfter) {
    BattleWorld world;
    world.Step();
    auto heal = std::make_shared<HealSkillData>();
    heal->HealAmount = 50.0f;
    heal->UpgradeTextColor = {0.0f, 1.0f, 0.0f};
    // At full health the text is MAX instead of a pair of values.
    EXPECT_EQ(heal->DisplayValue(), "<color=#00FF00>MAX</color>");
    world.hero->Stats().Health->SetCurrentValue(40.0f);
    EXPECT_EQ(heal->DisplayValue(), "40 -> <color=#00FF00>90</color>");
    world.hero->Stats().Health->SetCurrentValue(80.0f);
    // The text adds the full 50 without regard to the maximum, while activating the perk stops at
    // 100.
    EXPECT_EQ(heal->DisplayValue(), "80 -> <color=#00FF00>130</color>");
    heal->Activate();
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 100.0f);

    auto armor = Armor(3);
    EXPECT_EQ(armor->DisplayValue(), "0% -> <color=#FF7F00>5%</color>");
    armor->Activate();
    EXPECT_EQ(world.hero->Stats().Armor->TotalValue(), 5.0f);

    auto ricochet = std::make_shared<RicochetSkill>();
    ricochet->RicochetDamage = 50;
    ricochet->IsPercentage = true;
    // The percentage is taken of the hero's current ricochet damage, and half of 0 is 0, so
    // activating it changes nothing. The white tag is the colour of a perk that sets none.
    EXPECT_EQ(ricochet->DisplayValue(), "0% -> <color=#FFFFFF>0%</color>");
    ricochet->Activate();
    EXPECT_EQ(world.hero->Stats().RicochetDamage->TotalValue(), 0.0f);
}

TEST(Perks, UpgradeDisplaysAndCosts) {
    BattleSetup setup;
    setup.spawnBattle = false;
    BattleWorld world(setup);
    IncreaseDamageUpgrade flat;
    flat.DamageIncrease = 5;
    EXPECT_EQ(flat.DisplayValue(), "+5");
    IncreaseDamageUpgrade percent;
    percent.DamageIncrease = 5;
    percent.IsPercentage = true;
    // 5 % of the base attack damage of 10, shown as the amount gained.
    EXPECT_EQ(percent.DisplayValue(), "+0.5");
    percent.costValue = 99.9f;
    world.wallet->AddCoins(99);
    // The cost counts in whole coins with the fraction dropped, so 99.9 is affordable with 99 and
    // takes all of them.
    EXPECT_TRUE(percent.CanAfford());
    percent.Activate();
    EXPECT_EQ(world.wallet->Coins(), 0);
    // The upgrade lands on the base stats of the service, since no hero exists in this test.
    EXPECT_FLOAT_EQ(world.stats->BasePlayerStats()->AttackDamage->TotalValue(), 10.5f);
}

}  // namespace
}  // namespace Stonewake::Testing
