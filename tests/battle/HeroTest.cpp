/*
 * Checks the hero's rules for damage, healing, experience, ammunition, ricochets and contact, each
 * in a fresh BattleWorld. Unless a test changes them, the hero stands at x = -3 with 100 health,
 * 10 damage, a range of 6 and 10 rounds, and placed enemies do not move. Tests either call the
 * hero directly or place enemies and step frames until the fight has played out.
 */
#include <gtest/gtest.h>

#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

TEST(Hero, DamageThroughArmour) {
    struct Case {
        float armor;
        float hit;
        float expected;
    };
    // Armour is a percentage taken off the hit: 20 armour turns a hit of 10 into 8, leaving 92,
    // and 100 armour absorbs it completely.
    for (const Case c : {Case{20, 10, 92}, Case{100, 10, 100}, Case{0, 10, 90}}) {
        BattleSetup setup;
        setup.rows[0].armor = c.armor;
        BattleWorld world(setup);
        world.hero->Stats().Health->SetCurrentValue(100.0f);
        world.hero->TakeDamage(c.hit);
        EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), c.expected) << c.armor;
    }
}

TEST(Hero, HealsByUnitsOfItsMaximumAndNothingForZero) {
    BattleWorld world;
    int heals = 0;
    world.hero->OnHealReceived.Subscribe(Engine::SubscriberKey::Of(&heals), [&heals] { ++heals; });
    world.hero->Heal(0.0f);
    EXPECT_EQ(heals, 0);
    world.hero->Stats().Health->SetCurrentValue(50.0f);
    world.hero->Heal(4.0f);  // 4 units of 5 % of 100
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 70.0f);
    // 40 units would be 200 health, so the result stops at the maximum. It still counts as a heal,
    // unlike the call with zero.
    world.hero->Heal(40.0f);
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 100.0f);
    EXPECT_EQ(heals, 2);
}

TEST(Hero, ExperienceCarriesOverAndLevelsUpOncePerThreshold) {
    BattleWorld world;
    std::vector<int> levels;
    world.hero->OnLevelUp.Subscribe(Engine::SubscriberKey::Of(&levels), [&](const LevelItem& row) { levels.push_back(row.Level); });
    // 15 passes the first threshold of 10 and leaves 5 towards the next.
    world.hero->UpdateXP(15.0f);
    EXPECT_EQ(world.hero->Level(), 2);
    EXPECT_EQ(world.hero->Xp(), 5.0f);
    world.hero->UpdateXP(100.0f);  // 105: past row 2 (20) into the last row, which keeps the rest
    EXPECT_EQ(world.hero->Level(), 3);
    EXPECT_EQ(world.hero->Xp(), 85.0f);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
}

TEST(Hero, UpgradeRowRaisesHealthAndDamageAndKeepsDamageTaken) {
    BattleSetup setup;
    setup.rows[1] = {20.0f, 25.0f, 5.0f, 0.0f, 7.0f};
    BattleWorld world(setup);
    world.hero->Stats().Health->SetCurrentValue(60.0f);
    // Exactly the threshold of row 1, which is enough to level up.
    world.hero->UpdateXP(10.0f);
    EXPECT_EQ(world.hero->Stats().Health->TotalValue(), 125.0f);
    // The maximum grows by 25 and so does the current value, 60 to 85, so the 40 points of damage
    // taken remain.
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 85.0f);
    EXPECT_EQ(world.hero->Stats().AttackDamage->TotalValue(), 15.0f);
    // Range takes the new row's value instead of adding to the old 6, whereas health and damage
    // add up.
    EXPECT_EQ(world.hero->Stats().Range->TotalValue(), 7.0f);
}

TEST(Hero, SpendsAmmunitionOnTargetsInOrder) {
    BattleSetup setup;
    setup.startingAmmo = 7;
    BattleWorld world(setup);
    // Held through Ref, which turns false once the enemy is removed; a plain reference would
    // dangle by the end of the test.
    Engine::Ref<Enemy> first = world.PlaceEnemy({0.0f, 0.0f, 0.0f}, 30.0f);   // 3 shots of 10
    Engine::Ref<Enemy> second = world.PlaceEnemy({2.0f, 0.0f, 0.0f}, 50.0f);  // 5 shots
    world.Step(2);
    ASSERT_EQ(world.hero->Targets().size(), 2u);
    // The 7 rounds are shared out before firing: 3 for the first enemy and the remaining 4 for the
    // second, which needs 5.
    EXPECT_EQ(world.hero->Targets()[0].ShotsRemaining + world.hero->Targets()[1].ShotsRemaining, 7);
    world.StepSeconds(3.0);
    // Dead and removed after its delay.
    EXPECT_FALSE(first);
    EXPECT_EQ(world.hero->Ammo(), 0.0f);
    ASSERT_TRUE(second);
    // Four hits of 10 take the second enemy from 50 to 10.
    EXPECT_EQ(second->Health(), 10.0f);
}

TEST(Hero, ZeroDamageTargetsAreNeverFiredAt) {
    BattleSetup setup;
    setup.rows[0].damage = 0.0f;
    BattleWorld world(setup);
    world.PlaceEnemy({0.0f, 0.0f, 0.0f}, 30.0f);
    world.Step(2);
    // The enemy is still listed as a target, but no number of shots could kill it, so none are
    // assigned and no round is spent.
    ASSERT_EQ(world.hero->Targets().size(), 1u);
    EXPECT_EQ(world.hero->Targets()[0].ShotsRemaining, 0);
    world.StepSeconds(1.0);
    EXPECT_EQ(world.hero->Ammo(), 10.0f);
}

TEST(Hero, RicochetHitsTheNearestOtherEnemyWithItsShare) {
    BattleWorld world;
    world.hero->Stats().RicochetDamage->AddModifier(Velmora::Stats::MakeModifier(50.0f, Velmora::Stats::ModifierType::NonScaledFlat));
    // A range of 3.5 from x = -3 ends at x = 0.5, so the hero can aim only at the first enemy and
    // the others can be hurt only by ricochets.
    world.hero->Stats().Range = std::make_shared<Velmora::Stats::Stat>(3.5f, false, 0.0f, 100.0f);
    Enemy& hit = world.PlaceEnemy({0.0f, 0.0f, 0.0f}, 100.0f);
    Enemy& near = world.PlaceEnemy({1.5f, 0.0f, 0.0f}, 100.0f);
    Enemy& far = world.PlaceEnemy({1.9f, 0.0f, 0.0f}, 100.0f);
    world.StepSeconds(1.5);
    // One hit of 10 started the first projectile; each hit sends 5 to the nearest other enemy.
    EXPECT_LT(hit.Health(), 100.0f);
    EXPECT_EQ(std::fmod(100.0f - hit.Health(), 10.0f), 0.0f);
    // Compares losses and not a fixed number of hits: if the first enemy lost 30, the near one
    // must have lost 15.
    EXPECT_EQ((100.0f - near.Health()) * 2.0f, 100.0f - hit.Health());
    EXPECT_EQ(far.Health(), 100.0f);
}

TEST(Hero, EnemyContactHurtsAndKillsTheEnemyButNotWhenTheHeroDies) {
    BattleSetup setup;
    // Without ammunition, contact is the only thing that can do harm here.
    setup.startingAmmo = 0;
    BattleWorld world(setup);
    Engine::Ref<Enemy> weak = world.PlaceEnemy({-3.0f, 0.0f, 0.0f}, 10.0f, 30.0f);
    world.Step(3);
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 70.0f);
    // Three frames are shorter than the removal delay, so the dead enemy can still be examined.
    ASSERT_TRUE(weak);
    EXPECT_TRUE(weak->IsDead());
    // 500 damage against the 70 health left kills the hero, and in that case the enemy survives
    // the contact.
    Enemy& strong = world.PlaceEnemy({-2.9f, 0.0f, 0.0f}, 10.0f, 500.0f);
    world.Step(3);
    EXPECT_TRUE(world.hero->IsDead());
    EXPECT_FALSE(strong.IsDead());
}

}  // namespace
}  // namespace Stonewake::Testing
