#pragma once

namespace Velmora::BlockGame {

class LevelElementBehavior;
class LevelFigureVisualsElement;

// Something carried by one block: first on a dealt figure, then on the board cell it lands on.
class ISpecialBlockBehavior {
public:
    virtual ~ISpecialBlockBehavior() = default;

    // Dresses the figure's square (dock slot or dragged figure).
    virtual void ApplyToFigureVisual(LevelFigureVisualsElement& square) = 0;
    // Dresses the cell when the block is placed.
    virtual void ApplyToLevelElement(LevelElementBehavior& cell) = 0;
    // The cell is being cleared; it still holds the block while this runs.
    virtual void OnLevelElementCollected(LevelElementBehavior& cell) = 0;
};

}  // namespace Velmora::BlockGame
