/*
 * Ends a drag in one sequence where both paths, placed or not, call unselect exactly once, so the
 * picking slot gets its answer.
 */
#include "puzzle/drag/FigureRelease.h"

#include "puzzle/figures/LevelFigure.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::BlockGame {

bool FigureRelease::Run(const std::shared_ptr<LevelFigure>& figure, std::shared_ptr<Engine::Sprite> sprite, ElementSpriteType colour,
                        Engine::Vector2Int anchor, const Unselect& unselect) {
    // Comes before the anchor test, so a drop that misses the board is reported too.
    LevelController::OnElementDrop();
    if (anchor.x == -1 || anchor.y == -1 || !figure) {
        unselect(false);
        return false;
    }
    const bool placed = LevelController::PlaceElement(std::move(sprite), colour, *figure, anchor);
    unselect(placed);
    if (placed) LevelController::OnElementPlaced(*figure);
    return placed;
}

}  // namespace Velmora::BlockGame
