#pragma once

#include "puzzle/board/ISpecialBlockBehavior.h"

namespace Velmora::BlockGame {

class CollectableData;

// A collectable riding on one block: it shows the collectable's block sprite on the figure and
// on the cell, and counts toward the level's goal when the cell is cleared.
class CollectableSpecialBlockBehavior : public ISpecialBlockBehavior {
public:
    // The data belongs to the level database, which outlives every board.
    explicit CollectableSpecialBlockBehavior(const BlockGame::CollectableData& collectableData_) : collectableData(&collectableData_) {}

    const BlockGame::CollectableData& CollectableData() const { return *collectableData; }

    void ApplyToFigureVisual(LevelFigureVisualsElement& square) override;
    void ApplyToLevelElement(LevelElementBehavior& cell) override;
    // Counts the pick while the goal is active, then lets the level complete at once.
    void OnLevelElementCollected(LevelElementBehavior& cell) override;

private:
    const BlockGame::CollectableData* collectableData;
};

}  // namespace Velmora::BlockGame
