#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/dealing/DifficultyPreset.h"
#include "puzzle/dealing/FiguresHandler.h"
#include "puzzle/score/Score.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;

// A figure's shape as text, bottom row first, to compare dealt clones with authored figures.
std::string ShapeOf(const LevelFigure& figure) {
    std::string shape = std::to_string(figure.Size().x) + "x" + std::to_string(figure.Size().y) + ":";
    for (const PointData& point : figure.Points()) shape.push_back(point.IsActive() ? '#' : '.');
    return shape;
}

struct Dealing : ::testing::Test {
    static std::vector<LevelFigure> Figures() {
        std::vector<LevelFigure> figures;
        figures.push_back(MakeFigure({"#"}));
        figures.push_back(MakeFigure({"##"}));
        figures.push_back(MakeFigure({"#####"}));               // fits no board narrower than 5
        figures.push_back(MakeFigure({"###", "###"}, 300));     // unlocked by a score of 300
        figures.push_back(MakeFigure({"#", "#", "#"}, 0, 5));   // from the sixth level on
        return figures;
    }
    static PuzzleWorld MakeWorld(std::shared_ptr<const DifficultyPreset> preset = nullptr) {
        std::vector<AdventureModeLevelData> levels;
        levels.push_back(ScoreLevel(100000, {8, 8}, preset));
        levels.push_back(ScoreLevel(100000, {4, 4}, preset));
        for (int i = 2; i < 7; ++i) levels.push_back(ScoreLevel(100000, {8, 8}, preset));
        return PuzzleWorld(MakeDatabase(std::move(levels), Figures()));
    }
    // A handler of its own over the database's figures, prepared for a level of the world.
    FiguresHandler HandlerFor(int levelIndex) {
        world.LoadAdventure(levelIndex);
        std::vector<const LevelFigure*> all;
        for (const LevelFigure& figure : world.database->Figures()) all.push_back(&figure);
        FiguresHandler handler(all);
        handler.OnLevelLoaded(levelIndex, *LevelController::LevelRepresentation());
        return handler;
    }
    std::set<std::string> PoolShapes(const FiguresHandler& handler) {
        std::set<std::string> shapes;
        for (const LevelFigure* figure : handler.AvailableFigures()) shapes.insert(ShapeOf(*figure));
        return shapes;
    }

    PuzzleWorld world = MakeWorld();
};

TEST_F(Dealing, ThePoolFollowsScoreLevelAndBoardSize) {
    FiguresHandler first = HandlerFor(0);
    EXPECT_EQ(PoolShapes(first), (std::set<std::string>{"1x1:#", "2x1:##", "5x1:#####"}));
    Score::Add(299);
    first.GetRandomFigures(3);
    EXPECT_EQ(PoolShapes(first).count("3x2:######"), 0u);
    // Entered at the first deal after the score reached 300, not before.
    Score::Add(1);
    EXPECT_EQ(PoolShapes(first).count("3x2:######"), 0u);
    first.GetRandomFigures(3);
    EXPECT_EQ(PoolShapes(first).count("3x2:######"), 1u);

    // The 5-wide bar is never dealt on a 4 × 4 board; the level-5 figure comes at index 5.
    EXPECT_EQ(PoolShapes(HandlerFor(1)).count("5x1:#####"), 0u);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(PoolShapes(HandlerFor(index)).count("1x3:###"), 0u) << index;
    EXPECT_EQ(PoolShapes(HandlerFor(5)).count("1x3:###"), 1u);
}

TEST_F(Dealing, ASeedGivesTheSameDealsAndDealtFiguresAreFreshClones) {
    auto dealShapes = [&](std::uint32_t seed) {
        Engine::Random::InitState(seed);
        FiguresHandler handler = HandlerFor(0);
        std::vector<std::string> shapes;
        for (int deal = 0; deal < 5; ++deal) {
            for (const auto& figure : handler.GetRandomFigures(3)) shapes.push_back(ShapeOf(*figure));
        }
        return shapes;
    };
    EXPECT_EQ(dealShapes(11), dealShapes(11));
    EXPECT_NE(dealShapes(11), dealShapes(12));

    FiguresHandler handler = HandlerFor(0);
    const auto dealt = handler.GetRandomFigures(3);
    ASSERT_EQ(dealt.size(), 3u);
    for (const auto& figure : dealt) {
        for (const LevelFigure& authored : world.database->Figures()) EXPECT_NE(figure.get(), &authored);
    }
    EXPECT_NE(dealt[0], dealt[1]);
}

TEST_F(Dealing, ThePerfectSearchFillsTheMissingCellOfAFullRow) {
    FiguresHandler handler = HandlerFor(0);
    // Row 0 misses only (5, 0); a single there completes it, a bar cannot reach it alone.
    world.Fill({"........", "........", "........", "........", "........", "........", "........", "#####.##"});
    BoardGrid grid = LevelController::LevelRepresentation()->GetSimplifiedLevelMatrix();
    const auto found = handler.FindPerfectFigure(grid, {});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(ShapeOf(*found->Figure), "1x1:#");
    EXPECT_EQ(found->Position, (Engine::Vector2Int{5, 0}));
    EXPECT_EQ(found->Weight, 14);
    EXPECT_EQ(FiguresHandler::EvaluateFigurePlacement(*found->Figure, grid, {0, 3}), 4);
    EXPECT_EQ(FiguresHandler::EvaluateFigurePlacement(*found->Figure, grid, {0, 0}), -1);

    // Without the single no figure completes a line: every fitting placement weighs 4.
    const auto withoutSingle = handler.FindPerfectFigure(grid, {found->Figure});
    ASSERT_TRUE(withoutSingle.has_value());
    EXPECT_NE(withoutSingle->Figure, found->Figure);
    EXPECT_EQ(withoutSingle->Weight, 4);
}

TEST_F(Dealing, APerfectDealNeverRepeatsASearchedFigure) {
    FiguresHandler handler = HandlerFor(0);
    world.Fill({"........", "........", "........", "........", "........", "........", "##.#####", "#####.##"});
    for (int round = 0; round < 20; ++round) {
        const auto dealt = handler.GetPerfectFigures(2);
        ASSERT_EQ(dealt.size(), 2u);
        EXPECT_NE(ShapeOf(*dealt[0]), ShapeOf(*dealt[1])) << round;
    }
    // Row 0 and row 1 each miss one cell: the searched figures are a single and a bar here.
    const auto dealt = handler.GetPerfectFigures(2);
    std::set<std::string> shapes{ShapeOf(*dealt[0]), ShapeOf(*dealt[1])};
    EXPECT_EQ(shapes.count("1x1:#"), 1u);
}

TEST(DealingTiers, TheFirstReachedTierDecidesTheChance) {
    auto preset = std::make_shared<const DifficultyPreset>(std::vector<DockSpawnSettings>{{500, 1.0f}, {0, 0.1f}});
    PuzzleWorld tiered = Dealing::MakeWorld(preset);
    tiered.LoadAdventure(0);
    std::vector<const LevelFigure*> all;
    for (const LevelFigure& figure : tiered.database->Figures()) all.push_back(&figure);
    FiguresHandler handler(all);
    handler.OnLevelLoaded(0, *LevelController::LevelRepresentation());
    Score::Add(1000);
    int searches = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i) searches += handler.PerfectPlacementChance() ? 1 : 0;
    // The tier of target 0 decides even at 1000: about one slot in ten.
    EXPECT_NEAR(static_cast<double>(searches) / Draws, 0.1, 0.02);
}

TEST_F(Dealing, WithoutAPresetNoSlotSearches) {
    FiguresHandler handler = HandlerFor(0);
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(handler.PerfectPlacementChance());
}

}  // namespace
