#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "puzzle/board/BoardGrid.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;

BoardGrid GridOf(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    BoardGrid grid(static_cast<int>(rowsTopFirst.front().size()), height);
    for (int y = 0; y < height; ++y) {
        const std::string& row = rowsTopFirst[static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) grid.SetOccupied(x, y, row[static_cast<std::size_t>(x)] == '#');
    }
    return grid;
}

// Boards of up to 64 cells take the packed path, larger ones the row-word path; every case is
// also checked against a direct walk over the figure's box.
struct FitCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> figure;
    Engine::Vector2Int anchor;
    bool fits;
};

class BoardGridFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(BoardGridFits, AnswersLikeACellByCellCheck) {
    const FitCase& c = GetParam();
    const BoardGrid grid = GridOf(c.board);
    const LevelFigure figure = MakeFigure(c.figure);
    EXPECT_EQ(grid.Fits(figure, c.anchor), c.fits);

    // The same answer from a direct walk over the box.
    bool expected = c.anchor.x >= 0 && c.anchor.y >= 0 && c.anchor.x + figure.Size().x <= grid.Width() &&
                    c.anchor.y + figure.Size().y <= grid.Height();
    for (int y = 0; expected && y < figure.Size().y; ++y) {
        for (int x = 0; x < figure.Size().x; ++x) {
            if (figure.PointAt(x, y).IsActive() && grid.IsOccupied(c.anchor.x + x, c.anchor.y + y)) expected = false;
        }
    }
    EXPECT_EQ(expected, c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardGridFits,
    ::testing::Values(
        FitCase{"EmptySmall", {"...", "...", "..."}, {"##"}, {1, 2}, true},
        FitCase{"PastTheRightEdge", {"...", "...", "..."}, {"##"}, {2, 0}, false},
        FitCase{"PastTheTop", {"...", "...", "..."}, {"#", "#"}, {0, 2}, false},
        FitCase{"NegativeAnchor", {"...", "...", "..."}, {"#"}, {-2, 0}, false},
        FitCase{"BlockOverABlock", {"...", ".#.", "..."}, {"###", "#.#"}, {0, 0}, false},
        FitCase{"HoleLetsABlockThrough", {"...", ".#.", "..."}, {"#.#", "#.#"}, {0, 0}, true},
        // An L whose empty corner would lie past the edge still needs its whole box on the board.
        FitCase{"InactivePointsLeaveTheBoard", {"....", "....", "...."}, {"#.", "##"}, {3, 0}, false},
        FitCase{"WideBoardGeneralPath", {"##########", "#........#", "#........#", "#........#", "#........#", "#........#", "#........#",
                                         "##########"},
                {"########"}, {1, 3}, true},
        FitCase{"WideBoardGeneralPathBlocked", {"##########", "#........#", "#........#", "#...#....#", "#........#", "#........#",
                                                "#........#", "##########"},
                {"########"}, {1, 4}, false}),
    [](const ::testing::TestParamInfo<FitCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(BoardGrid, FitsAnywhereOnPackedAndRowBoards) {
    const LevelFigure bar = MakeFigure({"###"});
    const LevelFigure square = MakeFigure({"##", "##"});
    // 8 × 8: only one free row of three.
    BoardGrid packed(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) packed.SetOccupied(x, y, !(y == 5 && x >= 2 && x <= 4));
    }
    EXPECT_TRUE(packed.FitsAnywhere(bar));
    EXPECT_FALSE(packed.FitsAnywhere(square));
    // 9 × 9 takes the row-word path.
    BoardGrid rows(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) rows.SetOccupied(x, y, !(x == 8 && y >= 6));
    }
    EXPECT_FALSE(rows.FitsAnywhere(bar));
    EXPECT_TRUE(rows.FitsAnywhere(MakeFigure({"#", "#", "#"})));
    // A figure larger than the board fits nowhere.
    EXPECT_FALSE(BoardGrid(3, 3).FitsAnywhere(MakeFigure({"####"})));
}

TEST(BoardGrid, FitsAnywhereAgreesWithEveryAnchorOnRandomBoards) {
    const std::vector<LevelFigure> figures{MakeFigure({"#"}),        MakeFigure({"###"}),      MakeFigure({"#", "#", "#", "#"}),
                                           MakeFigure({"##", "##"}), MakeFigure({"#..", "###"}), MakeFigure({".#.", "###", ".#."}),
                                           MakeFigure({"#.", ".#"})};
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
    // Packed boards of several shapes (the 8 × 8 one and narrow or short ones) and one row-word board.
    for (const Engine::Vector2Int size : {Engine::Vector2Int{8, 8}, Engine::Vector2Int{5, 7}, Engine::Vector2Int{16, 4}, Engine::Vector2Int{10, 9}}) {
        for (int board = 0; board < 200; ++board) {
            BoardGrid grid(size.x, size.y);
            const std::uint32_t fill = 40 + next() % 55;  // per cent of the cells taken
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) grid.SetOccupied(x, y, next() % 100 < fill);
            }
            for (const LevelFigure& figure : figures) {
                bool somewhere = false;
                for (int y = 0; y < size.y && !somewhere; ++y) {
                    for (int x = 0; x < size.x && !somewhere; ++x) somewhere = grid.Fits(figure, {x, y});
                }
                ASSERT_EQ(grid.FitsAnywhere(figure), somewhere) << size.x << " x " << size.y << " board " << board;
            }
        }
    }
}

TEST(BoardGrid, CountsOnlyTheFiguresPointsOnCompletedLines) {
    // Row 0 misses (3, 0); column 3 misses (3, 0) and (3, 1).
    const BoardGrid grid = GridOf({"...#", "...#", "....", "###."});
    // A vertical bar of two at (3, 0) completes row 0 and column 3: both its points lie on a full line.
    EXPECT_EQ(grid.CountPointsOnCompletedLines(MakeFigure({"#", "#"}), {3, 0}), 2);
    // A single at (3, 0) completes row 0 only.
    EXPECT_EQ(grid.CountPointsOnCompletedLines(MakeFigure({"#"}), {3, 0}), 1);
    // Elsewhere nothing completes.
    EXPECT_EQ(grid.CountPointsOnCompletedLines(MakeFigure({"#"}), {0, 2}), 0);
    EXPECT_FALSE(grid.IsFullLine(0, 0, true));

    BoardGrid wide(10, 8);
    for (int x = 0; x < 9; ++x) wide.SetOccupied(x, 7, true);
    EXPECT_EQ(wide.CountPointsOnCompletedLines(MakeFigure({"#"}), {9, 7}), 1);
    wide.Mark(MakeFigure({"#"}), {9, 7}, true);
    EXPECT_TRUE(wide.IsFullLine(0, 7, true));
}

// The all-anchors-at-once search against a plain walk over every anchor and cell, on random
// boards of packed sizes (the 8 × 8 default, a wide strip, a full 64-cell column pair) and
// random figures.
TEST(BoardGrid, AnchorSearchAgreesWithAPlainWalk) {
    std::mt19937 random(20261230);
    const std::vector<Engine::Vector2Int> sizes{{8, 8}, {16, 4}, {2, 32}, {5, 3}};
    for (const Engine::Vector2Int size : sizes) {
        for (int round = 0; round < 300; ++round) {
            BoardGrid grid(size.x, size.y);
            const int fill = static_cast<int>(random() % 100);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) grid.SetOccupied(x, y, static_cast<int>(random() % 100) < fill);
            }
            const int figureWidth = 1 + static_cast<int>(random() % 5);
            const int figureHeight = 1 + static_cast<int>(random() % 5);
            std::vector<std::string> rows(static_cast<std::size_t>(figureHeight), std::string(static_cast<std::size_t>(figureWidth), '.'));
            for (std::string& row : rows) {
                for (char& cell : row) cell = random() % 2 ? '#' : '.';
            }
            rows.front().front() = '#';
            const LevelFigure figure = MakeFigure(rows);

            std::vector<Engine::Vector2Int> expected;
            for (int y = 0; y + figureHeight <= size.y; ++y) {
                for (int x = 0; x + figureWidth <= size.x; ++x) {
                    bool free = true;
                    for (int fy = 0; fy < figureHeight && free; ++fy) {
                        for (int fx = 0; fx < figureWidth && free; ++fx) {
                            free = !(figure.PointAt(fx, fy).IsActive() && grid.IsOccupied(x + fx, y + fy));
                        }
                    }
                    if (free) expected.push_back({x, y});
                }
            }
            std::vector<Engine::Vector2Int> found;
            grid.ForEachAnchorThatFits(figure, [&](Engine::Vector2Int anchor) { found.push_back(anchor); });
            ASSERT_EQ(found, expected) << size.x << " x " << size.y << ", round " << round;
            ASSERT_EQ(grid.FitsAnywhere(figure), !expected.empty());
        }
    }
}

}  // namespace
