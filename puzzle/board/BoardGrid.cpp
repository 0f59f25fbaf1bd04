#include "puzzle/board/BoardGrid.h"

#include <array>
#include <bit>
#include <stdexcept>


namespace Velmora::BlockGame {

BoardGrid::BoardGrid(int width_, int height_) : width(width_), height(height_) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        throw std::invalid_argument("BoardGrid size must be 1 to 32 per side");
    }
    if (width * height > 64) {
        rows.assign(static_cast<std::size_t>(height), 0);
        return;
    }
    for (int y = 0; y < height; ++y) firstColumn |= std::uint64_t{1} << (y * width);
}

std::uint64_t BoardGrid::RowBits(int y) const {
    if (!IsPacked()) return rows[static_cast<std::size_t>(y)];
    return (packed >> (y * width)) & FullRow();
}

bool BoardGrid::IsOccupied(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return ((RowBits(y) >> x) & 1u) != 0;
}

void BoardGrid::SetOccupied(int x, int y, bool occupied) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint64_t& word = IsPacked() ? packed : rows[static_cast<std::size_t>(y)];
    const std::uint64_t bit = std::uint64_t{1} << (IsPacked() ? x + y * width : x);
    word = occupied ? (word | bit) : (word & ~bit);
}

std::uint64_t BoardGrid::PackedFigure(const BlockShape& figure) const {
    std::uint64_t mask = 0;
    for (int y = 0; y < figure.Size().y; ++y) mask |= figure.RowMask(y) << (y * width);
    return mask;
}

bool BoardGrid::BoxOnBoard(const BlockShape& figure, Engine::Vector2Int anchor) const {
    const Engine::Vector2Int size = figure.Size();
    return anchor.x >= 0 && anchor.y >= 0 && anchor.x + size.x <= width && anchor.y + size.y <= height;
}

bool BoardGrid::Fits(const BlockShape& figure, Engine::Vector2Int anchor) const {
    if (!BoxOnBoard(figure, anchor)) return false;
    if (IsPacked()) return (packed & (PackedFigure(figure) << (anchor.x + anchor.y * width))) == 0;
    for (int y = 0; y < figure.Size().y; ++y) {
        if ((rows[static_cast<std::size_t>(anchor.y + y)] & (figure.RowMask(y) << anchor.x)) != 0) return false;
    }
    return true;
}

bool BoardGrid::FitsAnywhereRowByRow(const BlockShape& figure) const {
    const Engine::Vector2Int size = figure.Size();
    for (int y = 0; y <= height - size.y; ++y) {
        for (int x = 0; x <= width - size.x; ++x) {
            if (Fits(figure, {x, y})) return true;
        }
    }
    return false;
}

void BoardGrid::Mark(const BlockShape& figure, Engine::Vector2Int anchor, bool occupied) {
    const Engine::Vector2Int size = figure.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (figure.IsActive(x, y)) SetOccupied(anchor.x + x, anchor.y + y, occupied);
        }
    }
}

bool BoardGrid::IsFullLine(int x, int y, bool horizontal) const {
    if (horizontal) return y >= 0 && y < height && RowBits(y) == FullRow();
    if (x < 0 || x >= width) return false;
    for (int row = 0; row < height; ++row) {
        if (((RowBits(row) >> x) & 1u) == 0) return false;
    }
    return true;
}

int BoardGrid::CountPointsOnCompletedLines(const BlockShape& figure, Engine::Vector2Int anchor) const {
    const Engine::Vector2Int size = figure.Size();
    // Only the rows and columns the figure touches can hold its points, so only they are tested.
    if (IsPacked()) {
        const std::uint64_t points = PackedFigure(figure) << (anchor.x + anchor.y * width);
        const std::uint64_t placed = packed | points;
        std::uint64_t lines = 0;
        for (int y = anchor.y; y < anchor.y + size.y; ++y) {
            const std::uint64_t row = FullRow() << (y * width);
            if ((placed & row) == row) lines |= row;
        }
        for (int x = anchor.x; x < anchor.x + size.x; ++x) {
            const std::uint64_t column = firstColumn << x;
            if ((placed & column) == column) lines |= column;
        }
        return std::popcount(points & lines);
    }
    std::array<std::uint64_t, MaxSide> placedRows{};
    for (int y = 0; y < height; ++y) {
        const int figureRow = y - anchor.y;
        const std::uint64_t added = figureRow >= 0 && figureRow < size.y ? figure.RowMask(figureRow) << anchor.x : 0;
        placedRows[static_cast<std::size_t>(y)] = RowBits(y) | added;
    }
    std::uint64_t fullColumns = FullRow();
    for (int y = 0; y < height; ++y) fullColumns &= placedRows[static_cast<std::size_t>(y)];

    int count = 0;
    for (int y = 0; y < size.y; ++y) {
        const std::uint64_t points = figure.RowMask(y) << anchor.x;
        const bool rowFull = placedRows[static_cast<std::size_t>(anchor.y + y)] == FullRow();
        count += std::popcount(rowFull ? points : points & fullColumns);
    }
    return count;
}

}  // namespace Velmora::BlockGame
