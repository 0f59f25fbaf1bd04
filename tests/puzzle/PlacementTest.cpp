/*
 * Checks what LevelController::PlaceElement does to the board and what it reports about the turn.
 * The placement tests build a PuzzleWorld, load its level 0, paint a starting board with Fill, and
 * attach a TurnRecorder just before placing the figure. The board is then compared as text and the
 * recorded TurnData is examined. The last test places nothing and checks how grid cells map to
 * world positions and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/game/GameplayEvents.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;
using TurnData = ::Velmora::BlockGame::Velmora::GameplayEvents::TurnData;
using Events = ::Velmora::BlockGame::Velmora::GameplayEvents;

// Records every turn reported while it lives.
struct TurnRecorder {
    // The key and the lambda both hold this recorder's address, so it must stay where it was
    // constructed.
    TurnRecorder() {
        Events::OnTurnEnded.Subscribe(Engine::SubscriberKey::Of(this), [this](const TurnData& turn) { turns.push_back(turn); });
    }
    // The event is static and outlives the test; without this it would keep a callback into a
    // destroyed recorder.
    ~TurnRecorder() { Events::OnTurnEnded.Unsubscribe(Engine::SubscriberKey::Of(this)); }
    std::vector<TurnData> turns;
};

// The world has to be returned as an unnamed temporary: its unique_ptr member rules out copying
// and its declared destructor suppresses the implicit move. The database's single one-block figure
// is just filler, since the tests pass their own figures straight to PlaceElement.
PuzzleWorld MakeWorld(Engine::Vector2Int size) {
    std::vector<AdventureModeLevelData> levels;
    levels.push_back(ScoreLevel(100000, size));
    std::vector<LevelFigure> figures;
    figures.push_back(MakeFigure({"#"}));
    return PuzzleWorld(MakeDatabase(std::move(levels), std::move(figures)));
}

// Boards and figures are drawn top row first, while the anchor counts y upwards from the bottom
// row and names the cell for the figure's bottom left corner. The after board is read only when
// placed is true, so refused cases leave it empty.
struct PlacementCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> figure;
    Engine::Vector2Int anchor;
    bool placed;
    std::vector<std::string> after;
    int lines;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PaintsClearsAndReports) {
    const PlacementCase& c = GetParam();
    // The first row gives the width and the number of rows the height, so a case needs at least
    // one row.
    PuzzleWorld world = MakeWorld({static_cast<int>(c.board.front().size()), static_cast<int>(c.board.size())});
    world.LoadAdventure(0);
    world.Fill(c.board);
    // Attached after loading and filling, so the turn count below covers the placement alone.
    TurnRecorder recorder;

    const LevelFigure figure = MakeFigure(c.figure);
    const bool placed = LevelController::PlaceElement(LevelController::GetElementSprite(ElementSpriteType::Yellow), ElementSpriteType::Yellow,
                                                      figure, c.anchor);

    EXPECT_EQ(placed, c.placed);
    // Placement is all or nothing: a refused figure leaves the board exactly as it was.
    EXPECT_EQ(world.Board(), c.placed ? c.after : c.board);
    if (!c.placed) {
        EXPECT_TRUE(recorder.turns.empty());
        return;
    }
    // Stops the test here when no turn was reported, because front() on an empty list is
    // undefined.
    ASSERT_EQ(recorder.turns.size(), 1u);
    const TurnData& turn = recorder.turns.front();
    EXPECT_EQ(turn.NumberOfLinesCleared, c.lines);
    // A turn without lines carries no map and no list, not empty ones.
    EXPECT_EQ(turn.LineClearedColors.has_value(), c.lines > 0);
    EXPECT_EQ(turn.ClearLineData.has_value(), c.lines > 0);
    if (c.lines > 0) {
        EXPECT_EQ(static_cast<int>(turn.ClearLineData->size()), c.lines);
    }
}

// In RowAndColumn the block at (3, 0) completes the bottom row and the right column together,
// giving 2 lines and an empty board. In TwoRowsAtOnce the block above the cleared rows keeps its
// height, so nothing falls. The two hole cases use the same figure at the same anchor: a block at
// (1, 1) meets an active point and refuses it, while a block at (2, 1) sits in the hole and is
// allowed.
INSTANTIATE_TEST_SUITE_P(
    SmallBoards, Placement,
    ::testing::Values(
        PlacementCase{"Row", {"....", "....", "#...", "###."}, {"#"}, {3, 0}, true, {"....", "....", "#...", "...."}, 1},
        PlacementCase{"Column", {"....", "#...", "#...", "#..."}, {"#"}, {0, 3}, true, {"....", "....", "....", "...."}, 1},
        PlacementCase{"RowAndColumn", {"...#", "...#", "...#", "###."}, {"#"}, {3, 0}, true, {"....", "....", "....", "...."}, 2},
        PlacementCase{"TwoRowsAtOnce", {"....", "#...", "##..", "##.."}, {"##", "##"}, {2, 0}, true, {"....", "#...", "....", "...."}, 2},
        PlacementCase{"NoLine", {"....", "....", "....", "#..."}, {"##"}, {1, 0}, true, {"....", "....", "....", "###."}, 0},
        PlacementCase{"AnchorOffTheBoard", {"....", "....", "....", "...."}, {"#"}, {4, 0}, false, {}, 0},
        PlacementCase{"NegativeAnchor", {"....", "....", "....", "...."}, {"#"}, {-3, 1}, false, {}, 0},
        PlacementCase{"NoCellAnchor", {"....", "....", "....", "...."}, {"#"}, {-1, -1}, false, {}, 0},
        PlacementCase{"AnchorOnABlock", {"....", "....", "....", "#..."}, {"#"}, {0, 0}, false, {}, 0},
        PlacementCase{"HoleOverABlock", {"....", "....", ".#..", "...."}, {"#.", "##"}, {1, 0}, false, {}, 0},
        PlacementCase{"HoleAroundABlock", {"....", "....", "..#.", "...."}, {"#.", "##"}, {1, 0}, true, {"....", "....", ".##.", ".##."}, 0},
        // The L's empty corner would lie past the right edge: the whole box must be on the board.
        PlacementCase{"InactivePointLeavesTheBoard", {"....", "....", "....", "...."}, {".#", "##"}, {3, 0}, false, {}, 0}),
    [](const ::testing::TestParamInfo<PlacementCase>& testInfo) { return std::string(testInfo.param.name); });

// The yellow block lands on (3, 0), where row 0 and column 3 cross. The row is counted first,
// giving green 1, blue 2 and yellow 1; the column then adds yellow again and red 3. The total is 8
// for 7 blocks.
TEST(PlacementReport, ColoursKeepFirstMetOrderAndTheCrossingCountsTwice) {
    PuzzleWorld world = MakeWorld({4, 4});
    world.LoadAdventure(0);
    world.Fill({"...R", "...R", "...R", "GBB."});
    TurnRecorder recorder;

    ASSERT_TRUE(LevelController::PlaceElement(LevelController::GetElementSprite(ElementSpriteType::Yellow), ElementSpriteType::Yellow,
                                              MakeFigure({"#"}), {3, 0}));

    const TurnData& turn = recorder.turns.at(0);
    ASSERT_EQ(turn.NumberOfLinesCleared, 2);
    // Copied into a vector of pairs so that the comparison covers the order of the colours as well
    // as their counts.
    std::vector<std::pair<ElementSpriteType, int>> colours(turn.LineClearedColors->begin(), turn.LineClearedColors->end());
    const std::vector<std::pair<ElementSpriteType, int>> expected{
        {ElementSpriteType::Green, 1}, {ElementSpriteType::Blue, 2}, {ElementSpriteType::Yellow, 2}, {ElementSpriteType::Red, 3}};
    EXPECT_EQ(colours, expected);

    // The row comes before the column; each line's own map counts the crossing once.
    const auto& lines = *turn.ClearLineData;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ClearedColors.Get(ElementSpriteType::Yellow), 1);
    EXPECT_EQ(lines[0].ClearedColors.Get(ElementSpriteType::Blue), 2);
    EXPECT_FALSE(lines[0].ClearedColors.Contains(ElementSpriteType::Red));
    EXPECT_EQ(lines[1].ClearedColors.Get(ElementSpriteType::Red), 3);
    EXPECT_EQ(lines[1].ClearedColors.Get(ElementSpriteType::Yellow), 1);
    const LevelRepresentation& board = *LevelController::LevelRepresentation();
    // The flag picks the direction: true asks for row 0, false for column 3.
    EXPECT_EQ(lines[0].CenterPosition, board.GetLineCenterPosition(0, true));
    EXPECT_EQ(lines[1].CenterPosition, board.GetLineCenterPosition(3, false));
    EXPECT_EQ(lines[1].CenterPosition.z, 0.0f);
}

TEST(PlacementReport, NonSquareBoardCountsWidthPerRowAndHeightPerColumn) {
    PuzzleWorld world = MakeWorld({10, 6});
    world.LoadAdventure(0);
    // Row 5 and column 9 are full but for their shared cell (9, 5).
    std::vector<std::string> rows(6, std::string(9, '.') + "#");
    // The first text row is the top one, y = 5 on a board 6 high. It has nine blocks and a gap at
    // x = 9, while the other five rows have only their block at x = 9.
    rows[0] = std::string(9, '#') + ".";
    world.Fill(rows);
    TurnRecorder recorder;

    // The sprite is null, so the counts below depend on the colour type alone.
    ASSERT_TRUE(LevelController::PlaceElement(nullptr, ElementSpriteType::Red, MakeFigure({"#"}), {9, 5}));

    const TurnData& turn = recorder.turns.at(0);
    ASSERT_EQ(turn.NumberOfLinesCleared, 2);
    // The row counts 10 cells and the column 6. Their sum of 16 includes the shared corner twice,
    // though only 15 blocks were cleared.
    EXPECT_EQ((*turn.ClearLineData)[0].ClearedColors.Get(ElementSpriteType::Red), 10);
    EXPECT_EQ((*turn.ClearLineData)[1].ClearedColors.Get(ElementSpriteType::Red), 6);
    EXPECT_EQ(turn.LineClearedColors->Get(ElementSpriteType::Red), 16);
    // Both lines were the whole board.
    const std::vector<std::string> board = world.Board();
    EXPECT_EQ(board, std::vector<std::string>(6, std::string(10, '.')));
}

TEST(PlacementReport, CellsOnTheBoardFollowTheGrid) {
    PuzzleWorld world = MakeWorld({8, 8});
    world.LoadAdventure(0);
    const LevelRepresentation& board = *LevelController::LevelRepresentation();
    const Engine::Vector2 step = board.ElementSize();
    const Engine::Vector3 origin = board.GridToWorldPosition({0, 3});
    // Half a cell left of cell (0, 3)'s centre is still x = 0; a hair further is off the board.
    EXPECT_EQ(board.WorldToGridPosition({origin.x - step.x / 2.0f, origin.y, 0}), (Engine::Vector2Int{0, 3}));
    EXPECT_EQ(board.WorldToGridPosition({origin.x - step.x / 2.0f - 0.001f, origin.y, 0}), LevelRepresentation::NoCell);
    // Each cell object sits at the world position of its grid cell and carries x, then y, in its
    // name.
    EXPECT_EQ(board.Cell(2, 5)->GetTransform().Position(), board.GridToWorldPosition({2, 5}));
    EXPECT_EQ(board.Cell(2, 5)->GetObject().Name(), "Element [2, 5]");
}

}  // namespace
