/*
 * Plays the full game scene, with board and battle together, to check how each steers the other.
 * Moves on the board end turns, every third turn brings a wave and a new dock, and the outcome of
 * the battle decides a battle level. The tests drag real blocks through PlaySingles or act on the
 * hero directly, step time for the fight, then read the level state, the saved progress and the
 * dock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/manager/PravikGameManager.h"
#include "battle/progression/ProgressionService.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameplayEvents.h"
#include "shell/save/SaveController.h"
#include "tests/scenes/GameSceneWorld.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::Battle::PravikGameManager;
using ::Velmora::BlockGame::Velmora::GameplayEvents;

// Index of an adventure level that is won by its battle; index 0, used below, is a score level.
constexpr int FirstBattleLevel = 6;

PravikGameManager& Battle() { return *PravikGameManager::Instance(); }

// Deals three single blocks and drops them on free cells that complete no line.
void PlaySingles(GameSceneWorld& world, int& nextCell, int moves) {
    for (int move = 0; move < moves; ++move) {
        // The first move of a call always deals, replacing whatever the battle put in the dock
        // after the previous call, so the figures are known to be single blocks. Later moves deal
        // only if the dock has run empty.
        if (LevelDockBehavior::CurrentElementsAmount() == 0 || move == 0) {
            GameSceneWorld::Deal({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
        }
        int slot = 0;
        while (slot < 3 && !GameSceneWorld::Slot(slot).IsActive()) ++slot;
        // The counter belongs to the caller and carries on between calls, so no cell is used twice
        // in a test.
        const int cell = nextCell++;
        // Seven cells to a row: cell 9 lands in column 2 of row 1. Column 7 is never touched,
        // which leaves rows unfinished.
        world.DragAndDrop(slot, {cell % 7, cell / 7});
        world.player.StepSeconds(0.2);
    }
}

// Counts wins for as long as it lives. The event is static and outlasts the test, so the
// destructor must unsubscribe or the handler would write to a dead object. Both the key and the
// handler use the object's address, so it must not be copied or moved.
struct Wins {
    int won = 0;
    Wins() { GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(this), [this](IWinCondition*) { ++won; }); }
    ~Wins() { GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(this)); }
};

TEST(GameBattle, ABattleLevelIsPlayedToItsLastWaveWithCoinsAndProgressionSaved) {
    GameSceneWorld world({GameMode::Adventure, FirstBattleLevel});
    world.SkipStartAnimation();
    ASSERT_NE(PravikGameManager::Instance(), nullptr);
    Wins wins;
    int nextCell = 0;
    const int waves = Battle().waveManager->TotalWaves();
    // Stops early on a win, so that no further moves are made on a finished level.
    for (int wave = 0; wave < waves && wins.won == 0; ++wave) {
        PlaySingles(world, nextCell, 3);
        EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), 3) << "the battle deals on the third move";
        // Time for the hero to clear the wave before the next moves send another.
        world.player.StepSeconds(6.0);
    }
    ASSERT_EQ(wins.won, 1);
    world.player.StepSeconds(1.0);
    EXPECT_TRUE(LevelController::IsWin());
    auto* progress = ::Velmora::Progression::ProgressionService::GetSavedProgressionData();
    EXPECT_EQ(progress->MaxBattleIndex, 1);
    SaveController::Save(true);
    // The file is written in the background, so reading it before the pending writes finish could
    // show old contents.
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    const auto save = SaveTest::ReadSaveFile();
    // Ten coins for each cleared wave: a battle of three waves would save {"Coins":30}.
    EXPECT_EQ(SaveTest::EntryText(save, StringKey("Velmora.LocalWallet.WalletData")), "{\"Coins\":" + std::to_string(10 * waves) + "}");
    EXPECT_EQ(SaveTest::EntryText(save, StringKey("Velmora.Progression.GameProgressionData")), R"({"MaxChapterIndex":0,"MaxBattleIndex":1})");
}

TEST(GameBattle, AScoreLevelIsDealtByTheBattleAndItsWavesDoNotWinIt) {
    GameSceneWorld world({GameMode::Adventure, 0});
    world.SkipStartAnimation();
    int nextCell = 0;
    PlaySingles(world, nextCell, 3);
    EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), 3);
    // The three moves have brought a wave here too, although this level is not decided by its
    // battle.
    EXPECT_FALSE(Battle().waveManager->Enemies().empty());
    Wins wins;
    world.player.StepSeconds(6.0);
    PlaySingles(world, nextCell, 3);
    world.player.StepSeconds(6.0);
    EXPECT_EQ(wins.won, 0);
    EXPECT_TRUE(LevelController::IsGameActive());
    EXPECT_EQ(::Velmora::Progression::ProgressionService::GetSavedProgressionData()->MaxBattleIndex, 0);
}

TEST(GameBattle, TheHerosDeathLosesTheLevelAndNothingFollows) {
    GameSceneWorld world({GameMode::Adventure, FirstBattleLevel});
    world.SkipStartAnimation();
    // Far beyond the hero's health, so a single hit ends the battle.
    Battle().warrior->TakeDamage(1e6f);
    world.player.StepSeconds(1.0);
    EXPECT_FALSE(LevelController::IsGameActive());
    EXPECT_FALSE(LevelController::IsWin());
    // A lost battle sends no more waves and deals no more docks.
    const int docked = LevelDockBehavior::CurrentElementsAmount();
    // Three ended turns would normally bring a wave and a new dock. They are raised directly
    // because the level is over and blocks can no longer be played.
    GameplayEvents::OnTurnEnded.Raise({});
    GameplayEvents::OnTurnEnded.Raise({});
    GameplayEvents::OnTurnEnded.Raise({});
    EXPECT_TRUE(Battle().waveManager->Enemies().empty());
    EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), docked);
    EXPECT_EQ(::Velmora::Progression::ProgressionService::GetSavedProgressionData()->MaxBattleIndex, 0);
}

// Writes the last frame into the test's data folder and, when STONEWAKE_SCREENSHOT_DIR names a
// folder, there too.
void SaveShot(const Engine::RenderSystem& render, const std::string& name) {
    const std::filesystem::path local = TestDataFolder() / name;
    // On failure only this helper returns, so the test goes on to its next step.
    ASSERT_TRUE(render.SaveLastFrame(local));
    if (const char* folder = std::getenv("STONEWAKE_SCREENSHOT_DIR"); folder != nullptr && *folder != '\0') {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(local, std::filesystem::path(folder) / name, std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(GameBattle, ScreenshotsOfAWaveAndOfThePerkChoice) {
    GameSceneWorld world({GameMode::Adventure, FirstBattleLevel});
    Engine::RenderSystem& render = Engine::RenderSystem::Install(world.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    world.SkipStartAnimation();
    int nextCell = 0;
    PlaySingles(world, nextCell, 3);
    world.player.StepSeconds(0.6);
    SaveShot(render, "game-battle-wave.png");
    // Enough experience to gain a level, which opens the perk choice; the wait lets the panel
    // appear.
    Battle().warrior->UpdateXP(100.0f);
    world.player.StepSeconds(1.5);
    ASSERT_TRUE(Battle().perkManager->perksPanel->IsShown());
    SaveShot(render, "game-battle-perk-choice.png");
}

}  // namespace
}  // namespace Stonewake::Testing
