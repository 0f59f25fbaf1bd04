#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector2Int.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Engine {
class Sprite;
}

namespace Velmora::BlockGame {

class LevelFigure;

// The release of a dragged figure, in the turn's binding order: the drop is reported, the board
// places the figure (the turn runs inside), the picking slot is told whether it was placed, and
// only then does a placed figure run the dock check and the placement score. Main thread.
class FigureRelease {
public:
    // Told whether the figure was placed; it hands the answer to the picking slot.
    using Unselect = std::function<void(bool placed)>;

    FigureRelease() = delete;

    // An anchor with a -1 component (no snap) or no figure sends the figure back unplaced.
    // Returns whether it was placed.
    static bool Run(const std::shared_ptr<LevelFigure>& figure, std::shared_ptr<Engine::Sprite> sprite, ElementSpriteType colour,
                    Engine::Vector2Int anchor, const Unselect& unselect);
};

}  // namespace Velmora::BlockGame
