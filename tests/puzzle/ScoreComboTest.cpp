#include <gtest/gtest.h>

#include <vector>

#include "puzzle/score/ComboManager.h"
#include "puzzle/score/Score.h"
#include "shell/save/SaveController.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;

// Records every combo amount reported while it lives.
struct ComboRecorder {
    ComboRecorder() { ComboManager::AmountChanged.Subscribe(Engine::SubscriberKey::Of(this), [this](int amount) { amounts.push_back(amount); }); }
    ~ComboRecorder() { ComboManager::AmountChanged.Unsubscribe(Engine::SubscriberKey::Of(this)); }
    std::vector<int> amounts;
};

struct ScoreCombo : ::testing::Test {
    static PuzzleWorld MakeWorld(AdventureModeLevelData level) {
        std::vector<AdventureModeLevelData> levels;
        levels.push_back(std::move(level));
        std::vector<LevelFigure> figures;
        figures.push_back(MakeFigure({"#"}));
        return PuzzleWorld(MakeDatabase(std::move(levels), std::move(figures)));
    }
    ScoreCombo() { world.LoadAdventure(0); }

    // Deals three singles and drops the first at the cell.
    void Place(Engine::Vector2Int cell) {
        world.Deal({SharedFigure({"#"}), SharedFigure({"#"}), SharedFigure({"#"})});
        ASSERT_TRUE(world.PickAndDrop(0, cell));
    }

    PuzzleWorld world = MakeWorld(ScoreLevel(100000, {4, 4}));
    ComboRecorder combo;
};

TEST_F(ScoreCombo, LinesScoreAfterTheDelayWithTheStreak) {
    // Two lines at once at the start: combo 2, 2 × 2 × 100 = 400, plus one for the block.
    world.Fill({"...#", "...#", "...#", "###."});
    Place({3, 0});
    EXPECT_EQ(Score::Value(), 1);
    EXPECT_EQ(ComboManager::ComboCounter(), 2);
    world.player.StepSeconds(0.15);
    EXPECT_EQ(Score::Value(), 1);
    world.player.StepSeconds(0.1);
    EXPECT_EQ(Score::Value(), 401);
    EXPECT_EQ(combo.amounts, std::vector<int>{2});

    // A next turn with one line: 3 × 1 × 100 = 300.
    world.Fill({"....", "....", "....", "###."});
    Place({3, 0});
    world.player.StepSeconds(0.3);
    EXPECT_EQ(Score::Value(), 702);
    EXPECT_EQ(combo.amounts, (std::vector<int>{2, 3}));
}

TEST_F(ScoreCombo, TheStreakEndsAfterTheConfiguredPlacementsWithoutALine) {
    world.Fill({"....", "....", "....", "###."});
    Place({3, 0});
    world.player.StepSeconds(0.3);
    ASSERT_EQ(ComboManager::ComboCounter(), 1);
    // 3 steps + the 3 figures in the dock when the line was cleared, less that placement: five
    // more placements without a line end it, at the fifth.
    const std::vector<Engine::Vector2Int> cells{{0, 1}, {1, 2}, {2, 3}, {3, 1}, {0, 3}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Place(cells[i]);
        EXPECT_EQ(ComboManager::ComboCounter(), i + 1 < cells.size() ? 1 : 0) << i;
    }
    EXPECT_EQ(combo.amounts, (std::vector<int>{1, 0}));
    // Every further placement without a line reports the end again.
    Place({1, 1});
    EXPECT_EQ(combo.amounts, (std::vector<int>{1, 0, 0}));
}

TEST_F(ScoreCombo, LinesClearedWithinTheDelayAreScoredTogether) {
    world.Fill({"....", "....", "###.", "###."});
    Place({3, 0});
    world.player.StepSeconds(0.1);
    Place({3, 1});
    world.player.StepSeconds(0.3);
    // One scoring for both turns: combo 2 × 2 lines × 100.
    EXPECT_EQ(combo.amounts, std::vector<int>{2});
    EXPECT_EQ(Score::Value(), 2 + 400);
}

TEST_F(ScoreCombo, TheComboTextFormat) {
    EXPECT_EQ(ComboManager::FormatComboText("Combo {combo}", 3), "Combo x2");
    EXPECT_EQ(ComboManager::FormatComboText("{combo}!{combo}", 5), "x4!x4");
    EXPECT_EQ(ComboManager::FormatComboText("Combo {combo}", 2), "Combo ");
    EXPECT_EQ(ComboManager::FormatComboText("Good", 9), "Good");
}

TEST_F(ScoreCombo, TheBestScoreIsKeptAndAskedToBeSaved) {
    Score::Add(50);
    EXPECT_EQ(Score::HighScore(), 50);
    EXPECT_TRUE(Score::IsHighscoreReached());
    Score::OnHighscorePopupDisaplyed();
    EXPECT_FALSE(Score::IsHighscoreReached());
    SaveController::Save(true, false);

    // A new game starts at 0 and does not lower the best.
    Score::Init(world.scoreData);
    Score::Add(10);
    EXPECT_EQ(Score::Value(), 10);
    EXPECT_EQ(Score::HighScore(), 50);
    EXPECT_FALSE(Score::IsHighscoreReached());
    EXPECT_EQ(SaveController::GetSaveObject<Score::Save>(Score::Save::Key)->HighScore, 50);
}

TEST(ScoreCollectables, ACollectablesLevelScoresPlacementsButNoLines) {
    PuzzleWorld world = ScoreCombo::MakeWorld(CollectLevel({{"gem", 3}}, {4, 4}));
    world.LoadAdventure(0);
    world.Fill({"....", "....", "....", "###."});
    world.Deal({SharedFigure({"#"}), SharedFigure({"#"}), SharedFigure({"#"})});
    ASSERT_TRUE(world.PickAndDrop(0, {3, 0}));
    world.player.StepSeconds(0.5);
    EXPECT_EQ(Score::Value(), 1);
    EXPECT_EQ(ComboManager::ComboCounter(), 1);
}

TEST(ScoreScene, ThePendingLineScoreDiesWithItsScene) {
    PuzzleWorld world = ScoreCombo::MakeWorld(ScoreLevel(100000, {4, 4}));
    world.LoadAdventure(0);
    world.Fill({"....", "....", "....", "###."});
    world.Deal({SharedFigure({"#"}), SharedFigure({"#"}), SharedFigure({"#"})});
    ASSERT_TRUE(world.PickAndDrop(0, {3, 0}));
    Engine::Object::Destroy(&world.combo->GetObject());
    world.player.StepSeconds(0.5);
    EXPECT_EQ(Score::Value(), 1);
    EXPECT_EQ(ComboManager::ComboCounter(), 0);
}

}  // namespace
