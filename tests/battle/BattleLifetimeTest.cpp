/*
 * Checks both ends of a battle's life: the services that exist before one starts, and the silence
 * required after one is destroyed. The first test boots a scene that builds only the services; the
 * second destroys a battle in the middle of its work and lets time and events go on.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/skills/AmmoSkillData.h"
#include "puzzle/game/GameplayEvents.h"
#include "scenes/battle/BattleServicesBuilder.h"
#include "shell/save/SaveController.h"
#include "tests/battle/BattleWorld.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::Velmora::GameplayEvents;

TEST(BattleLifetime, TheWalletAndBaseStatsExistBeforeAnyBattle) {
    // Set before booting, because the scene builder creates its loader without a path. It is
    // removed at the end so that later tests in the process do not inherit it.
    setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
    HeadlessPlayer player;
    player.AddScene("Boot", [](Engine::Scene&) {
        Velmora::BlockGame::SaveController::Init(0.0f, true);
        Engine::ContentLoader content;
        Scenes::BuildBattleServices(content);
    });
    player.Boot("Boot");
    player.StepFrames(1);
    auto* wallet = Velmora::LocalWallet::WalletService::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->GetObject().Name(), "[BATTLE SERVICES]");
    GameplayEvents::OnWaveCleared.Raise();
    EXPECT_EQ(wallet->Coins(), 10);
    auto* base = Velmora::Stats::StatsService::Instance()->BasePlayerStats();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->MaxHealth->TotalValue(), 100.0f);
    unsetenv(Engine::ContentLoader::RootVariable);
}

TEST(BattleLifetime, PendingStepsDieWithTheBattle) {
    BattleSetup setup;
    auto collection = std::make_shared<Velmora::SkillSystem::SkillDataCollection>();
    collection->SkillEntryDataCollection = {std::make_shared<Velmora::Duskharrow::Skills::AmmoSkillData>()};
    setup.perks = {{1, 10, collection}};
    // A speed of zero keeps the placed enemy where it is.
    setup.enemySpeed = 0.0f;
    BattleWorld world(setup);
    world.Step();
    // A shot on its way, a dying enemy's removal delay and a level-up sequence waiting for a pick.
    world.PlaceEnemy({0.0f, 0.0f, 0.0f}, 10.0f);
    world.Step(2);
    world.waves->SpawnNextWave();
    world.LiveEnemies()[0]->Kill();
    world.hero->UpdateXP(10.0f);
    ASSERT_TRUE(world.manager->IsProcessingLevelUps());
    Engine::Object::Destroy(world.battleRoot);
    world.battleRoot = nullptr;
    world.StepSeconds(2.0);
    // The events are static and outlive the battle, so a subscription it left behind would be
    // called here on destroyed objects.
    GameplayEvents::OnTurnEnded.Raise({});
    GameplayEvents::OnPlayerDied.Raise();
    world.StepSeconds(1.0);
    EXPECT_EQ(Velmora::Battle::PravikGameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Stonewake::Testing
