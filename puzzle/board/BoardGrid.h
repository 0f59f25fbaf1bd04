#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "puzzle/board/BlockShape.h"

namespace Velmora::BlockGame {

// Which cells of a W × H board are occupied, addressed (x, y) like the board. A board of up to
// 64 cells (the 8 × 8 default) is one 64-bit word with bit x + y × W, so a fit test is one AND;
// larger boards keep one word per row. Plain value, cheap to copy; the dealing search and the
// fit checks work on it, never on the board's cells.
class BoardGrid {
public:
    // The widest or tallest board the grid holds.
    static constexpr int MaxSide = 32;

    // Throws std::invalid_argument("BoardGrid size must be 1 to 32 per side") otherwise.
    BoardGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // False outside the board.
    bool IsOccupied(int x, int y) const;
    // Ignored outside the board.
    void SetOccupied(int x, int y, bool occupied);

    // The figure's whole box lies on the board at the anchor and no active point covers an
    // occupied cell.
    bool Fits(const BlockShape& figure, Engine::Vector2Int anchor) const;
    // Some anchor fits (none for a figure larger than the board).
    bool FitsAnywhere(const BlockShape& figure) const;
    // Packed boards only: bit x + y × W is set where the figure fits with its corner at (x, y).
    // All anchors are tested at once, one shift and one AND per active point of the figure.
    std::uint64_t PackedAnchorsThatFit(const BlockShape& figure) const;
    // Calls visit(anchor) for every anchor at which the figure fits, rows bottom-up and each
    // row left to right.
    template <typename Visit>
    void ForEachAnchorThatFits(const BlockShape& figure, Visit&& visit) const;
    // Sets every active point's cell that lies on the board.
    void Mark(const BlockShape& figure, Engine::Vector2Int anchor, bool occupied);

    bool IsFullLine(int x, int y, bool horizontal) const;
    // For a figure that fits at the anchor: how many of its active points would lie on a full
    // row or column once it is placed (a point on both counts once). The grid is not changed.
    int CountPointsOnCompletedLines(const BlockShape& figure, Engine::Vector2Int anchor) const;

private:
    bool IsPacked() const { return rows.empty(); }
    // Packed layout: the anchors at which the figure's whole box lies on the board.
    std::uint64_t PackedAnchorsOnBoard(Engine::Vector2Int size) const;
    std::uint64_t RowBits(int y) const;
    std::uint64_t FullRow() const { return (std::uint64_t{1} << width) - 1; }
    // The figure's active points in the packed layout, anchored at (0, 0).
    std::uint64_t PackedFigure(const BlockShape& figure) const;
    bool BoxOnBoard(const BlockShape& figure, Engine::Vector2Int anchor) const;
    // Boards of more than 64 cells: every anchor in turn.
    bool FitsAnywhereRowByRow(const BlockShape& figure) const;

    int width;
    int height;
    std::uint64_t packed = 0;
    // The cells of column 0 in the packed layout.
    std::uint64_t firstColumn = 0;
    // One word per row (bit x) for boards of more than 64 cells; empty when packed.
    std::vector<std::uint64_t> rows;
};

// Inline, with the two below: the dock check runs them for every figure after every drop.
inline bool BoardGrid::FitsAnywhere(const BlockShape& figure) const {
    const Engine::Vector2Int size = figure.Size();
    if (size.x > width || size.y > height) return false;
    return IsPacked() ? PackedAnchorsThatFit(figure) != 0 : FitsAnywhereRowByRow(figure);
}

inline std::uint64_t BoardGrid::PackedAnchorsOnBoard(Engine::Vector2Int size) const {
    const int columns = width - size.x + 1;
    const int rowsOfAnchors = height - size.y + 1;
    if (columns <= 0 || rowsOfAnchors <= 0) return 0;
    const std::uint64_t oneRow = columns >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << columns) - 1;
    const int usedBits = (rowsOfAnchors - 1) * width + 1;
    const std::uint64_t rowStarts = usedBits >= 64 ? firstColumn : firstColumn & ((std::uint64_t{1} << usedBits) - 1);
    // Each row's run of anchors is narrower than a row, so the product never carries across rows.
    return oneRow * rowStarts;
}

inline std::uint64_t BoardGrid::PackedAnchorsThatFit(const BlockShape& figure) const {
    std::uint64_t anchors = PackedAnchorsOnBoard(figure.Size());
    const std::uint64_t freeCells = ~packed;
    for (int y = 0; y < figure.Size().y && anchors != 0; ++y) {
        for (std::uint64_t row = figure.RowMask(y); row != 0; row &= row - 1) {
            anchors &= freeCells >> (std::countr_zero(row) + y * width);
        }
    }
    return anchors;
}

template <typename Visit>
void BoardGrid::ForEachAnchorThatFits(const BlockShape& figure, Visit&& visit) const {
    if (IsPacked()) {
        for (std::uint64_t anchors = PackedAnchorsThatFit(figure); anchors != 0; anchors &= anchors - 1) {
            const int bit = std::countr_zero(anchors);
            visit(Engine::Vector2Int{bit % width, bit / width});
        }
        return;
    }
    for (int y = 0; y + figure.Size().y <= height; ++y) {
        for (int x = 0; x + figure.Size().x <= width; ++x) {
            if (Fits(figure, {x, y})) visit(Engine::Vector2Int{x, y});
        }
    }
}

}  // namespace Velmora::BlockGame
