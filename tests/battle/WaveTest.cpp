#include <gtest/gtest.h>

#include <stdexcept>

#include "puzzle/game/GameplayEvents.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::Velmora::GameplayEvents;

// Counts the hub's events a battle raises.
struct Journal {
    int cleared = 0;
    int won = 0;
    int completed = 0;
    Velmora::BlockGame::IWinCondition* winner = nullptr;
    explicit Journal(WaveManager& waves) {
        GameplayEvents::OnWaveCleared.Subscribe(Engine::SubscriberKey::Of(this), [this] { ++cleared; });
        GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(this), [this](Velmora::BlockGame::IWinCondition* c) {
            ++won;
            winner = c;
        });
        waves.OnWaveCompleted.Subscribe(Engine::SubscriberKey::Of(this), [this] { ++completed; });
    }
    ~Journal() {
        GameplayEvents::OnWaveCleared.Unsubscribe(Engine::SubscriberKey::Of(this));
        GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(this));
    }
};

void KillAll(BattleWorld& world) {
    for (Enemy* enemy : world.LiveEnemies()) enemy->Kill();
}

TEST(Waves, EntriesBecomeWavesOfRisingSize) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    setup.chapters = {{{{3}, {2}}}};
    BattleWorld world(setup);
    world.Step();
    ASSERT_EQ(world.waves->TotalWaves(), 5);
    std::vector<int> sizes;
    for (int wave = 0; wave < 5; ++wave) {
        world.waves->SpawnNextWave();
        sizes.push_back(static_cast<int>(world.LiveEnemies().size()));
        KillAll(world);
    }
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST(Waves, ASingleWaveBattleIsWonByItsOneEnemy) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    BattleWorld world(setup);
    world.Step();
    Journal journal(*world.waves);
    world.waves->SpawnNextWave();
    KillAll(world);
    EXPECT_EQ(journal.cleared, 1);
    EXPECT_EQ(journal.won, 1);
    EXPECT_EQ(journal.completed, 0);
    EXPECT_EQ(journal.winner, world.waves);
    EXPECT_TRUE(world.waves->IsWinConditionMet());
}

TEST(Waves, ASecondSpawnJoinsTheWaveInProgress) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    setup.chapters = {{{{2}}}};
    BattleWorld world(setup);
    world.Step();
    Journal journal(*world.waves);
    world.waves->SpawnNextWave();
    world.waves->SpawnNextWave();
    ASSERT_EQ(world.LiveEnemies().size(), 2u);
    world.LiveEnemies()[0]->Kill();
    EXPECT_EQ(journal.completed, 0);
    world.LiveEnemies()[0]->Kill();
    EXPECT_EQ(journal.completed, 1);
    EXPECT_EQ(world.waves->CurrentWave(), 2);
    EXPECT_EQ(world.waves->GetNextEnemyCount(), 2);
}

TEST(Waves, PausedEnemiesStandStillButCanBeKilled) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    setup.enemySpeed = 1.0f;
    BattleWorld world(setup);
    world.Step();
    world.waves->SpawnNextWave();
    Enemy* enemy = world.LiveEnemies().at(0);
    const float start = enemy->GetTransform().Position().x;
    world.Step(30);
    EXPECT_NEAR(enemy->GetTransform().Position().x, start - 0.5f, 0.02f);
    world.time->StopGame();
    const float paused = enemy->GetTransform().Position().x;
    world.Step(30);
    EXPECT_EQ(enemy->GetTransform().Position().x, paused);
    enemy->TakeDamage(10.0f, false);
    EXPECT_TRUE(enemy->IsDead());
}

TEST(Waves, ChapterOutsideTheAssetReadsTheLastOneAndABadBattleThrows) {
    Velmora::Progression::GameProgression progression;
    progression.AllChapters.resize(2);
    progression.AllChapters[1].Battles.resize(1);
    progression.AllChapters[1].Battles[0].Waves.resize(3);
    EXPECT_EQ(progression.GetWaveData(-1, 0).size(), 3u);
    EXPECT_EQ(progression.GetWaveData(7, 0).size(), 3u);
    EXPECT_THROW((void)progression.GetWaveData(1, 1), std::out_of_range);
}

TEST(Waves, AnEnemyDiesOnceAndLeavesAfterItsDelay) {
    BattleWorld world;
    Engine::Ref<Enemy> enemy = world.PlaceEnemy({2.0f, 3.0f, 0.0f}, 10.0f);
    int deaths = 0;
    enemy->OnEnemyDied.Subscribe(Engine::SubscriberKey::Of(&deaths), [&deaths](Enemy*) { ++deaths; });
    enemy->TakeDamage(10.0f, false);
    enemy->Kill();
    enemy->TakeDamage(5.0f, true);
    EXPECT_EQ(deaths, 1);
    world.StepSeconds(0.3);
    EXPECT_TRUE(enemy);
    world.StepSeconds(0.3);
    EXPECT_FALSE(enemy);
}

}  // namespace
}  // namespace Stonewake::Testing
