#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "puzzle/figures/LevelFigure.h"

namespace Velmora::BlockGame {

// Reads the figure shapes: each with a unique "id", a "size" [w, h] and "points", w × h zeros
// and ones stored bottom row first (index x + y × w). "activePoints" is computed, or checked
// when given; a box with an empty row or column at its edge is refused.
class FigureContent {
public:
    static std::vector<LevelFigure> Read(const Engine::ContentNode& file);
    static LevelFigure ReadFigure(const Engine::ContentNode& node);
};

}  // namespace Velmora::BlockGame
