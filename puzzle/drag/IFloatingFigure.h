#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

class LevelFigure;
class LevelRepresentation;

// What the board and the dock ask of the dragged figure (implemented by the drag component of
// the "Game" scene). Main thread.
class IFloatingFigure {
public:
    // Told whether the figure was placed on the board.
    using PlacementCallback = std::function<void(bool placedOnMap)>;

    virtual ~IFloatingFigure() = default;

    virtual void Init() = 0;
    // Releases a held figure unplaced and drops its preview.
    virtual void Disable() = 0;
    // The dragged squares take this size (the board's cell size).
    virtual void SetSize(Engine::Vector2 size) = 0;
    // The board the figure snaps to and drops on: the loaded level's, which outlives its use here.
    virtual void SetBoard(const LevelRepresentation* board) = 0;
    virtual bool IsSelected() const = 0;
    // Starts dragging the figure unless one is already held.
    virtual bool TrySelect(std::shared_ptr<LevelFigure> figure, ElementSpriteType color, PlacementCallback placementCallback) = 0;
};

}  // namespace Velmora::BlockGame
