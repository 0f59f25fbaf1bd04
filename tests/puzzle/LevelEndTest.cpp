#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/game/GameplayEvents.h"
#include "shell/save/SaveController.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;
using Events = ::Velmora::BlockGame::Velmora::GameplayEvents;

// Counts the losses reported while it lives.
struct LossCounter {
    LossCounter() { Events::OnGameFailed.Subscribe(Engine::SubscriberKey::Of(this), [this] { ++losses; }); }
    ~LossCounter() { Events::OnGameFailed.Unsubscribe(Engine::SubscriberKey::Of(this)); }
    int losses = 0;
};

struct LevelEnd : ::testing::Test {
    static PuzzleWorld MakeWorld() {
        std::vector<AdventureModeLevelData> levels;
        levels.push_back(ScoreLevel(100000, {3, 3}));
        levels.push_back(CollectLevel({{"gem", 2}}, {3, 3}));
        std::vector<LevelFigure> figures;
        figures.push_back(MakeFigure({"#"}));
        return PuzzleWorld(MakeDatabase(std::move(levels), std::move(figures)));
    }

    LevelEnd() { world.LoadAdventure(0); }

    // A board on which only singles fit, and a dock of bars that fit nowhere.
    void MakeStuck() {
        world.Fill({"#.#", ".#.", "#.#"});
        world.Deal({SharedFigure({"##"}), SharedFigure({"##"}), SharedFigure({"##"})});
        world.dock->CheckElementsState();
    }
    int Windows() { return world.Playing(world.Clips().levelComplete); }
    int MaxReached() { return SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex; }

    PuzzleWorld world = MakeWorld();
    LossCounter counter;
};

TEST_F(LevelEnd, AStuckBoardFailsOneSecondLaterAndOpensTheWindowOnce) {
    MakeStuck();
    EXPECT_EQ(world.Playing(world.Clips().levelFail), 1);
    EXPECT_EQ(world.dragged->disables, 1);
    world.player.StepSeconds(0.9);
    EXPECT_TRUE(LevelController::IsGameActive());
    EXPECT_EQ(counter.losses, 0);
    world.player.StepSeconds(0.2);
    EXPECT_FALSE(LevelController::IsGameActive());
    EXPECT_EQ(counter.losses, 1);
    EXPECT_EQ(Windows(), 1);
    // A second check of the stuck dock starts nothing new.
    world.dock->CheckElementsState();
    world.player.StepSeconds(2.0);
    EXPECT_EQ(counter.losses, 1);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(world.Playing(world.Clips().levelFail), 1);
}

TEST_F(LevelEnd, PickingPausesTheStuckDelayAndDroppingStartsAFullSecondAgain) {
    MakeStuck();
    world.player.StepSeconds(0.5);
    world.Slot(0).OnObjectClicked();
    ASSERT_TRUE(world.dragged->IsSelected());
    world.player.StepSeconds(3.0);
    EXPECT_EQ(counter.losses, 0);
    // Dropped off the board: the figure goes back and the delay starts over.
    EXPECT_FALSE(world.dragged->Drop(LevelRepresentation::NoCell));
    EXPECT_TRUE(world.Slot(0).IsActive());
    world.player.StepSeconds(0.9);
    EXPECT_EQ(counter.losses, 0);
    world.player.StepSeconds(0.2);
    EXPECT_EQ(counter.losses, 1);
}

TEST_F(LevelEnd, AWinDuringTheStuckDelayIsTheOnlyEnd) {
    MakeStuck();
    world.player.StepSeconds(0.5);
    LevelController::CompleteGame(LevelController::CompleteDelay);
    world.player.StepSeconds(2.0);
    EXPECT_EQ(counter.losses, 0);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(MaxReached(), 1);
    // A dead hero and the developer panel's loss come too late.
    Events::OnPlayerDied.Raise();
    LevelController::OnGameFailed();
    world.player.StepSeconds(1.0);
    EXPECT_EQ(counter.losses, 0);
    EXPECT_EQ(Windows(), 1);
}

TEST_F(LevelEnd, ALossIsNeverFollowedByAWin) {
    Events::OnPlayerDied.Raise();
    EXPECT_EQ(counter.losses, 1);
    EXPECT_EQ(Windows(), 1);
    LevelController::CompleteGame(LevelController::CompleteDelay);
    TestGoal& goal = world.controller->GetObject().AddComponent<TestGoal>();
    goal.met = true;
    Events::OnGameWon.Raise(&goal);
    world.player.StepSeconds(2.0);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(MaxReached(), 0);
    EXPECT_EQ(counter.losses, 1);
}

TEST_F(LevelEnd, ALevelCompletesOnceAndTheProgressNeverFalls) {
    ActiveSession::SetSession({GameMode::Adventure, 4});
    LevelController::CompleteGame(LevelController::CompleteDelay);
    LevelController::CompleteGame(LevelController::CompleteDelay);
    world.player.StepSeconds(0.7);
    EXPECT_EQ(Windows(), 0);
    world.player.StepSeconds(0.2);
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(MaxReached(), 5);
    EXPECT_EQ(world.Slot(0).FigureVisuals().Elements().front().SpriteRenderer()->GetColor(), LevelDockElementBehavior::DISABLE_COLOR);
}

TEST_F(LevelEnd, ReplayingAnEarlierLevelKeepsTheFurthestOne) {
    SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex = 5;
    ActiveSession::SetSession({GameMode::Adventure, 1});
    LevelController::CompleteGame(LevelController::CompleteDelay);
    EXPECT_EQ(MaxReached(), 5);
}

TEST_F(LevelEnd, ADealOutsideADropThatFitsNowhereStartsTheStuckEnd) {
    // The battle deals after a cleared wave, onto a board with no free cell.
    world.Fill({"###", "###", "###"});
    world.dock->ResetFigures();
    EXPECT_EQ(world.Playing(world.Clips().levelFail), 1);
    world.player.StepSeconds(1.1);
    EXPECT_EQ(counter.losses, 1);
}

TEST_F(LevelEnd, ADealThatBringsAFittingFigureCallsOffAPendingStuckEnd) {
    MakeStuck();
    world.player.StepSeconds(0.5);
    world.dock->ResetFigures();
    world.player.StepSeconds(3.0);
    EXPECT_EQ(counter.losses, 0);
    EXPECT_TRUE(LevelController::IsGameActive());
    // A later stuck board starts its own end again.
    world.Deal({SharedFigure({"##"}), SharedFigure({"##"}), SharedFigure({"##"})});
    world.dock->CheckElementsState();
    world.player.StepSeconds(1.1);
    EXPECT_EQ(counter.losses, 1);
}

TEST_F(LevelEnd, AnEmptyDockWaitsForTheNextDeal) {
    world.Deal({});
    world.dock->CheckElementsState();
    world.player.StepSeconds(5.0);
    EXPECT_EQ(counter.losses, 0);
    EXPECT_TRUE(LevelController::IsGameActive());
    for (const auto& slot : world.dock->Elements()) EXPECT_FALSE(slot->IsActive());
}

TEST(LevelStart, AnUnplayableFirstDealStartsTheStuckEnd) {
    std::vector<AdventureModeLevelData> levels;
    std::vector<AdventurePreloadLevelData> preloads;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if ((x + y) % 2 == 0) preloads.emplace_back(Engine::Vector2Int{x, y}, true, ElementSpriteType::Red);
        }
    }
    levels.push_back(CollectLevel({{"gem", 1}}, {3, 3}, preloads));
    std::vector<LevelFigure> figures;
    figures.push_back(MakeFigure({"##"}));
    PuzzleWorld stuck(MakeDatabase(std::move(levels), std::move(figures)));
    LossCounter losses;
    stuck.LoadAdventure(0);
    EXPECT_EQ(stuck.Playing(stuck.Clips().levelFail), 1);
    stuck.player.StepSeconds(1.1);
    EXPECT_EQ(losses.losses, 1);
}

TEST(LevelGoal, CollectablesCountedToAWin) {
    PuzzleWorld collect = LevelEnd::MakeWorld();
    ActiveSession::SetSession({GameMode::Adventure, 1});
    collect.controller->LoadLevelWithID(1);
    TestGoal& goal = collect.controller->GetObject().AddComponent<TestGoal>();
    goal.check = &Collectables::IsAllCollected;
    LevelController::SetWinCondition(&goal);
    EXPECT_TRUE(Collectables::IsActive());

    // One gem in the first cleared row: counted, not yet a win.
    collect.Fill({"...", "...", "*#."});
    collect.Deal({SharedFigure({"#"}), SharedFigure({"#"}), SharedFigure({"#"})});
    ASSERT_TRUE(collect.PickAndDrop(0, {2, 0}));
    EXPECT_EQ(Collectables::CollectedDatas().front().Amount(), 1);
    EXPECT_TRUE(LevelController::IsGameActive());

    // The last one completes the level inside the clear, before the turn is even reported.
    bool activeWhenReported = true;
    Events::OnTurnEnded.Subscribe(Engine::SubscriberKey::Of(&activeWhenReported),
                                  [&](const Events::TurnData&) { activeWhenReported = LevelController::IsGameActive(); });
    collect.Fill({"...", "...", "#*."});
    ASSERT_TRUE(collect.PickAndDrop(1, {2, 0}));
    Events::OnTurnEnded.Unsubscribe(Engine::SubscriberKey::Of(&activeWhenReported));
    EXPECT_FALSE(activeWhenReported);
    EXPECT_TRUE(LevelController::IsWin());
    // The winning figure was placed: its slot stays empty rather than getting it back.
    EXPECT_FALSE(collect.Slot(1).IsActive());
    collect.player.StepSeconds(1.0);
    EXPECT_EQ(collect.Playing(collect.Clips().levelComplete), 1);
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex, 2);
}

}  // namespace
