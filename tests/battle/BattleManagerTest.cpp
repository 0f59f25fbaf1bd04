/*
 * Drives the battle's rules through the events the puzzle raises: cleared colours feed the hero,
 * ended turns count down to the next wave, and experience opens the perk choice. Each test shapes
 * a BattleSetup, builds a BattleWorld from it and steps time by hand. Stopping and resuming the
 * game is shared by level-ups and death, so several tests end by checking the time scale. Winning
 * is covered last, including who may claim it and how often.
 */
#include <gtest/gtest.h>

#include "battle/skills/AmmoSkillData.h"
#include "battle/skills/HealSkillData.h"
#include "battle/skills/IncreaseArmorSkill.h"
#include "battle/skills/IncreaseLifestealSkill.h"
#include "battle/skills/RicochetSkill.h"
#include "battle/skills/XpSkillData.h"
#include "puzzle/game/GameplayEvents.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::ElementColorCounts;
using Velmora::BlockGame::ElementSpriteType;
using Velmora::BlockGame::Velmora::GameplayEvents;
using namespace Velmora::Duskharrow::Skills;
using Velmora::PerksSystem::PerksCollectionProvider;

// Without colours the turn clears no line and just spends a move. With colours they all count as a
// single line.
GameplayEvents::TurnData Turn(std::initializer_list<std::pair<ElementSpriteType, int>> colors = {}) {
    GameplayEvents::TurnData turn;
    if (colors.size() == 0) return turn;
    ElementColorCounts counts;
    for (const auto& [color, amount] : colors) counts.Add(color, amount);
    turn.NumberOfLinesCleared = 1;
    turn.LineClearedColors = counts;
    return turn;
}

std::shared_ptr<Velmora::SkillSystem::SkillDataCollection> AmmoPerks(int count) {
    auto collection = std::make_shared<Velmora::SkillSystem::SkillDataCollection>();
    for (int i = 0; i < count; ++i) {
        auto perk = std::make_shared<AmmoSkillData>();
        // The amounts differ (10, 11, 12 and so on), so a test can recognise a perk by its number.
        perk->AmmoAmount = 10 + i;
        collection->SkillEntryDataCollection.push_back(perk);
    }
    return collection;
}

TEST(BattleManager, ClearedColoursHealArmAndTrain) {
    BattleSetup setup;
    // A threshold this high keeps the experience gained below from causing a level-up, which would
    // take it out of the total.
    setup.rows[0].xp = 100.0f;
    BattleWorld world(setup);
    world.Step();
    // Health is lowered first so the healing has room to show: four green raise it from 50 to 70.
    world.hero->Stats().Health->SetCurrentValue(50.0f);
    GameplayEvents::OnTurnEnded.Raise(Turn({{ElementSpriteType::Green, 4}, {ElementSpriteType::Red, 2}, {ElementSpriteType::Blue, 3}, {ElementSpriteType::Purple, 5}}));
    EXPECT_EQ(world.hero->Stats().Health->CurrentValue(), 70.0f);
    EXPECT_EQ(world.hero->Ammo(), 12.0f);
    EXPECT_FLOAT_EQ(world.hero->Xp(), 4.8f);
}

TEST(BattleManager, MovesSendWavesAndAWaveClearedMidCycleDealsWithoutResettingTheCounter) {
    BattleSetup setup;
    // Without ammunition the hero cannot shoot the enemy before the test kills it.
    setup.startingAmmo = 0;
    setup.chapters = {{{{3}}}};
    BattleWorld world(setup);
    world.Step();
    int deals = 0;
    world.waves->OnWaveCompleted.Subscribe(Engine::SubscriberKey::Of(&deals), [&deals] { ++deals; });
    GameplayEvents::OnTurnEnded.Raise(Turn());
    GameplayEvents::OnTurnEnded.Raise(Turn());
    EXPECT_EQ(world.LiveEnemies().size(), 0u);
    EXPECT_EQ(world.manager->MovesLeft(), 1);
    // The third turn spends the last move, which sends the wave and refills the counter to three.
    GameplayEvents::OnTurnEnded.Raise(Turn());
    EXPECT_EQ(world.LiveEnemies().size(), 1u);
    EXPECT_EQ(world.manager->MovesLeft(), 3);
    GameplayEvents::OnTurnEnded.Raise(Turn());
    world.LiveEnemies()[0]->Kill();
    EXPECT_EQ(deals, 1);
    // The turn after the refill took the counter from 3 to 2, and clearing the wave must leave it
    // there rather than start a new cycle.
    EXPECT_EQ(world.manager->Moves(), 2);
}

TEST(BattleManager, TwoLevelUpsPauseOnceAndOfferTwoChoicesInARow) {
    BattleSetup setup;
    // The first two thresholds are 10 each, so 20 experience carries the hero from level 1 to 3 in
    // one call.
    setup.rows = {{10.0f, 100.0f, 10.0f}, {10.0f}, {10.0f}, {10.0f}};
    setup.perks = {PerksCollectionProvider::PerkCollectionInfo{1, 10, AmmoPerks(5)}};
    BattleWorld world(setup);
    world.Step();
    world.hero->UpdateXP(20.0f);
    EXPECT_EQ(world.hero->Level(), 3);
    EXPECT_EQ(world.time->TimeScale(), 0.0f);
    // The panel appears somewhere between 0.4 and 0.6 seconds. The time scale is already zero, so
    // this delay has to run on unscaled time.
    world.StepSeconds(0.4);
    EXPECT_FALSE(world.panel->IsShown());
    world.StepSeconds(0.2);
    ASSERT_TRUE(world.panel->IsShown());
    const float ammo = world.hero->Ammo();
    // The button's action, as a click on the card would run it.
    world.cards[0]->SelectPerk();
    EXPECT_GT(world.hero->Ammo(), ammo);
    // The second choice follows within two steps, without the opening delay, and the game stays
    // paused between the two.
    world.Step(2);
    ASSERT_TRUE(world.panel->IsShown());
    EXPECT_EQ(world.time->TimeScale(), 0.0f);
    world.cards[2]->SelectPerk();
    world.Step(2);
    EXPECT_FALSE(world.panel->IsShown());
    EXPECT_FALSE(world.manager->IsProcessingLevelUps());
    EXPECT_EQ(world.time->TimeScale(), 1.0f);
}

TEST(BattleManager, ALevelUpWithNothingToOfferGoesOnAtOnce) {
    BattleSetup setup;
    // Level 2 has no collection; the battle must not stay paused.
    BattleWorld world(setup);
    world.Step();
    world.hero->UpdateXP(10.0f);
    // Long enough to pass the opening delay, after which the missing choice has to release the
    // pause.
    world.StepSeconds(0.6);
    EXPECT_FALSE(world.manager->IsProcessingLevelUps());
    EXPECT_EQ(world.time->TimeScale(), 1.0f);
}

TEST(BattleManager, PerkChoiceWithAFixedSeedIsRepeatable) {
    // Each call builds a complete world from the same seed, so nothing carries over from the first
    // run to the second.
    auto offered = [] {
        BattleSetup setup;
        setup.perks = {PerksCollectionProvider::PerkCollectionInfo{1, 10, AmmoPerks(5)}};
        BattleWorld world(setup, 1234);
        world.Step();
        world.hero->UpdateXP(10.0f);
        world.StepSeconds(0.6);
        std::vector<int> amounts;
        for (auto* card : world.cards) amounts.push_back(dynamic_cast<AmmoSkillData*>(card->PerkData())->AmmoAmount);
        return amounts;
    };
    const std::vector<int> first = offered();
    EXPECT_EQ(first, offered());
    // Equal runs alone would also pass if each card offered the same perk, so the three amounts
    // are compared in pairs as well.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_NE(first[0], first[2]);
}

TEST(BattleManager, TwoStopsAndOneResumeRestoreTheAnimationSpeedAndDeathKeepsTheBattleStopped) {
    BattleWorld world;
    Engine::Object& visual = Engine::Object::Create("Visual");
    auto& animator = visual.AddComponent<Engine::Animator>();
    animator.speed = 1.5f;
    auto& vfx = visual.AddComponent<Velmora::CharacterVFXController>();
    vfx.animator = animator;
    Velmora::Battle::LevelUpgradeData look;
    Engine::Object& lookTemplate = Engine::Object::Instantiate(visual);
    lookTemplate.SetActive(false);
    look.CharacterTemplate = lookTemplate;
    look.attackTemplate = world.attackTemplate;
    world.hero->SetCharacter(look);
    // The speed is set again on the hero's own animator, the one that stopping and resuming acts
    // on.
    world.hero->CharacterVFXController()->animator.Get()->speed = 1.5f;
    world.time->StopGame();
    // If a second stop stored the already stopped speed, the resume would bring that back instead
    // of 1.5. One resume also has to undo both stops, as they are not counted.
    world.time->StopGame();
    world.time->ResumeGame();
    EXPECT_EQ(world.hero->CharacterVFXController()->animator.Get()->speed, 1.5f);
    EXPECT_EQ(world.time->TimeScale(), 1.0f);

    world.hero->TakeDamage(1000.0f);
    world.Step();
    EXPECT_EQ(world.time->TimeScale(), 0.0f);
    // After the hero's death a resume must have no effect, so nothing that closes late can restart
    // a lost battle.
    world.time->ResumeGame();
    EXPECT_EQ(world.time->TimeScale(), 0.0f);
}

TEST(BattleManager, ALostBattleEndsTheBattle) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    // A second battle exists, so a win counted by mistake would have an index to advance to.
    setup.chapters = {{{{1}}, {{1}}}};
    BattleWorld world(setup);
    world.Step();
    int won = 0;
    int cleared = 0;
    GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(&won), [&won](Velmora::BlockGame::IWinCondition*) { ++won; });
    GameplayEvents::OnWaveCleared.Subscribe(Engine::SubscriberKey::Of(&won), [&cleared] { ++cleared; });
    world.waves->SpawnNextWave();
    world.hero->TakeDamage(1000.0f);
    // The last enemy falls after the hero did. The wave must then count as neither cleared nor
    // won, and must pay no coins.
    world.LiveEnemies()[0]->Kill();
    world.hero->TakeDamage(1000.0f);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(world.wallet->Coins(), 0);
    EXPECT_EQ(world.progressionService->GetSavedProgressionData()->MaxBattleIndex, 0);
    // Both handlers refer to locals of this test, so they have to leave the static events before
    // it returns.
    GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(&won));
    GameplayEvents::OnWaveCleared.Unsubscribe(Engine::SubscriberKey::Of(&won));
}

TEST(BattleManager, OnlyTheBattlesOwnWinAdvancesProgressionAndOnlyOnce) {
    BattleSetup setup;
    // With three battles, a win recorded twice would move the index to 2 and be seen; with two
    // there would be no third battle to reach.
    setup.chapters = {{{{1}}, {{1}}, {{1}}}};
    BattleWorld world(setup);
    world.Step();
    // Its condition reports true, so the manager has to ignore it for not being the battle's own
    // condition.
    struct ScoreGoal : Velmora::BlockGame::IWinCondition {
        bool IsWinConditionMet() override { return true; }
    } scoreGoal;
    GameplayEvents::OnGameWon.Raise(&scoreGoal);
    EXPECT_EQ(world.progressionService->GetSavedProgressionData()->MaxBattleIndex, 0);
    world.StartBattle();
    world.Step();
    // Two handlers ask for the win; the battle is recorded won once.
    GameplayEvents::OnGameWon.Raise(world.waves);
    GameplayEvents::OnGameWon.Raise(world.waves);
    EXPECT_EQ(world.progressionService->GetSavedProgressionData()->MaxBattleIndex, 1);
}

}  // namespace
}  // namespace Stonewake::Testing
