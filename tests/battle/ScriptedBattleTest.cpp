#include <gtest/gtest.h>

#include "battle/wallet/WalletData.h"
#include "puzzle/game/GameplayEvents.h"
#include "shell/save/SaveController.h"
#include "tests/battle/BattleWorld.h"
#include "tests/shell/SaveTestSupport.h"

namespace Stonewake::Testing {
namespace {

using Velmora::BlockGame::ElementColorCounts;
using Velmora::BlockGame::ElementSpriteType;
using Velmora::BlockGame::SaveController;
using Velmora::BlockGame::StringKey;
using Velmora::BlockGame::Velmora::GameplayEvents;

// One placement that cleared a row of red cells (ammunition) or nothing.
void PlayTurn(BattleWorld& world, int redCells) {
    GameplayEvents::TurnData turn;
    if (redCells > 0) {
        ElementColorCounts colors;
        colors.Add(ElementSpriteType::Red, redCells);
        turn.NumberOfLinesCleared = 1;
        turn.LineClearedColors = colors;
    }
    GameplayEvents::OnTurnEnded.Raise(turn);
    world.StepSeconds(0.5);
}

struct Outcome {
    int won = 0;
    int died = 0;
    Outcome() {
        GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(this), [this](Velmora::BlockGame::IWinCondition*) { ++won; });
        GameplayEvents::OnPlayerDied.Subscribe(Engine::SubscriberKey::Of(this), [this] { ++died; });
    }
    ~Outcome() {
        GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(this));
        GameplayEvents::OnPlayerDied.Unsubscribe(Engine::SubscriberKey::Of(this));
    }
};

TEST(ScriptedBattle, TurnsPlayTheBattleToItsWinAndTheSaveFileHoldsCoinsAndProgression) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    setup.enemySpeed = 0.5f;
    setup.rows[0].range = 7.0f;
    // Two entries: waves of 1 and 2, then 1 tougher enemy; then a second battle to advance to.
    setup.chapters = {{{{2, 10.0f}, {1, 30.0f}}, {{1}}}};
    BattleWorld world(setup);
    world.Step();
    Outcome outcome;
    for (int turn = 0; turn < 40 && outcome.won == 0; ++turn) PlayTurn(world, turn % 3 == 0 ? 4 : 0);
    ASSERT_EQ(outcome.won, 1);
    EXPECT_EQ(outcome.died, 0);
    EXPECT_EQ(world.waves->CurrentWave(), 3);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    const auto save = SaveTest::ReadSaveFile();
    EXPECT_EQ(SaveTest::EntryText(save, StringKey("Velmora.LocalWallet.WalletData")), R"({"Coins":30})");
    EXPECT_EQ(world.wallet->GetCurrentBattleCoinsEarned(), 30);
    // The progression is written with the next save that runs (the wallet's, at the latest).
    SaveController::Save(true);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    EXPECT_EQ(SaveTest::EntryText(SaveTest::ReadSaveFile(), StringKey("Velmora.Progression.GameProgressionData")),
              R"({"MaxChapterIndex":0,"MaxBattleIndex":1})");
}

TEST(ScriptedBattle, AnUnarmedHeroIsOverrunAndDies) {
    BattleSetup setup;
    setup.startingAmmo = 0;
    setup.enemySpeed = 2.0f;
    setup.chapters = {{{{5, 50.0f, 40.0f}}}};
    BattleWorld world(setup);
    world.Step();
    Outcome outcome;
    for (int turn = 0; turn < 30 && outcome.died == 0; ++turn) PlayTurn(world, 0);
    EXPECT_EQ(outcome.died, 1);
    EXPECT_EQ(outcome.won, 0);
    EXPECT_TRUE(world.hero->IsDead());
    EXPECT_EQ(world.time->TimeScale(), 0.0f);
    EXPECT_EQ(world.progressionService->GetSavedProgressionData()->MaxBattleIndex, 0);
}

}  // namespace
}  // namespace Stonewake::Testing
