#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "puzzle/board/BlockShape.h"
#include "puzzle/board/BoardGrid.h"
#include "puzzle/board/PointData.h"

namespace Velmora::BlockGame {

// A block shape of the level database: a w × h box of points stored bottom row first
// (index x + y × w), placed with its point (0, 0) on the anchor cell. Authored figures are never
// changed; dealing hands out clones, which collectables may then decorate. The board's fit
// checks see it as its BlockShape.
class LevelFigure : public BlockShape {
public:
    // The widest or tallest box a figure may have: no more than a board can hold.
    static constexpr int MaxSide = BoardGrid::MaxSide;

    // Throws std::invalid_argument("LevelFigure points must fill its size") when points does not
    // hold w × h entries, and std::invalid_argument("LevelFigure size must be 0 to 32 per side")
    // for a side outside that range.
    LevelFigure(Engine::Vector2Int size, std::vector<PointData> points, int activePoints, int minimumScore = 0,
                int minimumLevel = 0, int defaultWeight = 1);

    const std::vector<PointData>& Points() const { return points; }
    std::vector<PointData>& Points() { return points; }
    const PointData& PointAt(int x, int y) const { return points[static_cast<std::size_t>(x + y * Size().x)]; }
    // As authored: the placement score and the collectable count use it.
    int ActivePoints() const { return activePoints; }
    int MinimumScore() const { return minimumScore; }
    int MinimumLevel() const { return minimumLevel; }
    int DefaultWeight() const { return defaultWeight; }

    // Same shape and settings; the points copy only whether they are active.
    std::shared_ptr<LevelFigure> Clone() const;
    // A random active point that carries nothing yet (walking the points once around from a
    // random start); null when there is none.
    PointData* GetRegularPoint();

private:
    // Checks the size and the points (in that order) and makes the row bits.
    static BlockShape ShapeOf(Engine::Vector2Int size, const std::vector<PointData>& points);

    std::vector<PointData> points;
    int activePoints;
    int minimumScore;
    int minimumLevel;
    int defaultWeight;
};

}  // namespace Velmora::BlockGame
