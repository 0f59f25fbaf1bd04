#include "puzzle/content/FigureContent.h"

#include <fmt/format.h>

#include "engine/content/ContentCatalog.h"

namespace Velmora::BlockGame {

LevelFigure FigureContent::ReadFigure(const Engine::ContentNode& node) {
    const auto size = node.Required<Engine::Vector2Int>("size");
    if (size.x < 1 || size.y < 1 || size.x > LevelFigure::MaxSide || size.y > LevelFigure::MaxSide) {
        node.Fail("size", fmt::format("each side must be 1 to {}", LevelFigure::MaxSide));
    }
    const std::vector<Engine::ContentNode> cells = node.Array("points");
    if (cells.size() != static_cast<std::size_t>(size.x * size.y)) {
        node.Fail("points", fmt::format("expected {} entries (width × height), found {}", size.x * size.y, cells.size()));
    }
    std::vector<PointData> points;
    points.reserve(cells.size());
    int active = 0;
    for (const Engine::ContentNode& cell : cells) {
        const int value = cell.As<int>();
        if (value != 0 && value != 1) cell.Fail("expected 0 (hole) or 1 (block)");
        points.emplace_back(value == 1);
        active += value;
    }
    auto isActive = [&](int x, int y) { return points[static_cast<std::size_t>(x + y * size.x)].IsActive(); };
    auto rowHasBlock = [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            if (isActive(x, y)) return true;
        }
        return false;
    };
    auto columnHasBlock = [&](int x) {
        for (int y = 0; y < size.y; ++y) {
            if (isActive(x, y)) return true;
        }
        return false;
    };
    if (!rowHasBlock(0)) node.Fail("points", "the bottom row of the box is empty (points are stored bottom row first)");
    if (!rowHasBlock(size.y - 1)) node.Fail("points", "the top row of the box is empty");
    if (!columnHasBlock(0)) node.Fail("points", "the left column of the box is empty");
    if (!columnHasBlock(size.x - 1)) node.Fail("points", "the right column of the box is empty");

    const int activePoints = node.Optional<int>("activePoints", active);
    if (activePoints != active) node.Fail("activePoints", fmt::format("the points hold {} blocks", active));
    const int minimumScore = node.Optional<int>("minimumScore", 0);
    if (minimumScore < 0) node.Fail("minimumScore", "must not be negative");
    const int minimumLevel = node.Optional<int>("minimumLevel", 0);
    if (minimumLevel < 0) node.Fail("minimumLevel", "must not be negative");
    const int defaultWeight = node.Optional<int>("defaultWeight", 1);
    if (defaultWeight < 0) node.Fail("defaultWeight", "must not be negative");
    return LevelFigure(size, std::move(points), activePoints, minimumScore, minimumLevel, defaultWeight);
}

std::vector<LevelFigure> FigureContent::Read(const Engine::ContentNode& file) {
    const std::vector<Engine::ContentNode> nodes = file.Array("figures");
    if (nodes.empty()) file.Fail("figures", "at least one figure is needed");
    Engine::ContentCatalog<int> ids;
    std::vector<LevelFigure> figures;
    figures.reserve(nodes.size());
    for (const Engine::ContentNode& node : nodes) {
        ids.Add(node, 0);
        figures.push_back(ReadFigure(node));
    }
    return figures;
}

}  // namespace Velmora::BlockGame
