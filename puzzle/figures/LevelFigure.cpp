#include "puzzle/figures/LevelFigure.h"

#include <stdexcept>

#include "engine/random/Random.h"

namespace Velmora::BlockGame {

LevelFigure::LevelFigure(Engine::Vector2Int size_, std::vector<PointData> points_, int activePoints_, int minimumScore_,
                         int minimumLevel_, int defaultWeight_)
    : BlockShape(ShapeOf(size_, points_)),
      points(std::move(points_)),
      activePoints(activePoints_),
      minimumScore(minimumScore_),
      minimumLevel(minimumLevel_),
      defaultWeight(defaultWeight_) {}

BlockShape LevelFigure::ShapeOf(Engine::Vector2Int size, const std::vector<PointData>& points) {
    if (size.x < 0 || size.y < 0 || size.x > MaxSide || size.y > MaxSide) {
        throw std::invalid_argument("LevelFigure size must be 0 to 32 per side");
    }
    if (points.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
        throw std::invalid_argument("LevelFigure points must fill its size");
    }
    std::vector<std::uint64_t> rowMasks(static_cast<std::size_t>(size.y), 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (points[static_cast<std::size_t>(x + y * size.x)].IsActive()) rowMasks[static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
        }
    }
    return {size, std::move(rowMasks)};
}

std::shared_ptr<LevelFigure> LevelFigure::Clone() const {
    std::vector<PointData> copied;
    copied.reserve(points.size());
    for (const PointData& point : points) copied.emplace_back(point.IsActive());
    return std::make_shared<LevelFigure>(Size(), std::move(copied), activePoints, minimumScore, minimumLevel, defaultWeight);
}

PointData* LevelFigure::GetRegularPoint() {
    if (points.empty()) return nullptr;
    const int count = static_cast<int>(points.size());
    const int start = Engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        PointData& point = points[static_cast<std::size_t>((start + step) % count)];
        if (point.IsActive() && point.SpecialBlockBehavior() == nullptr) return &point;
    }
    return nullptr;
}

}  // namespace Velmora::BlockGame
