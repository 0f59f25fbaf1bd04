#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "puzzle/board/AdventurePreloadLevelData.h"
#include "puzzle/board/BoardGrid.h"
#include "puzzle/board/LevelData.h"
#include "puzzle/board/LevelElementBehavior.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

class IElementSprites;
class ISpecialBlockBehavior;
class LevelAreaBehavior;

// The board of the loaded level: a W × H grid of cells under the root object "[LEVEL]", the
// board skin selected when it was built, and the conversions between cells and world positions
// (cell (x, y) is centred at startPosition + elementSize × (x, y)). Replaced at every level
// load; going away destroys its cells. Main thread.
class LevelRepresentation {
public:
    static constexpr Engine::Vector2Int NoCell{-1, -1};

    // What a preloaded cell gets: its caller resolves the colour, its sprite and its collectable.
    struct PreloadBlock {
        std::shared_ptr<Engine::Sprite> sprite;
        std::shared_ptr<ISpecialBlockBehavior> behavior;
        ElementSpriteType colour;
    };
    using PreloadBlockFor = std::function<PreloadBlock(const AdventurePreloadLevelData&)>;

    // The skin is the board skin selected for the game (none in a bare board). Throws
    // std::invalid_argument when the level's size is outside what a board holds (BoardGrid's
    // message).
    explicit LevelRepresentation(const BlockGame::LevelData& levelData, const IElementSprites* skin = nullptr);
    LevelRepresentation(const LevelRepresentation&) = delete;
    LevelRepresentation& operator=(const LevelRepresentation&) = delete;
    ~LevelRepresentation();

    const BlockGame::LevelData& LevelData() const { return *levelData; }
    Engine::Transform* LevelTransform() const { return levelObject ? &levelObject->GetTransform() : nullptr; }
    // Null when no board skin was selected.
    const IElementSprites* LevelSkinData() const { return levelSkinData; }
    Engine::Vector2 AreaSize() const { return areaSize; }
    Engine::Vector2 ElementSize() const { return elementSize; }
    Engine::Vector2Int GridSize() const { return gridSize; }
    Engine::Vector2 StartPosition() const { return startPosition; }

    // The cell at (x, y); null outside the board, before SpawnLevelElements or once destroyed.
    LevelElementBehavior* Cell(int x, int y) const;
    LevelElementBehavior* Cell(Engine::Vector2Int position) const { return Cell(position.x, position.y); }

    // Copies the cell template for every cell, row by row from the bottom.
    void SpawnLevelElements(const Engine::Object& cellTemplate);
    void PlaceOnLevelArea(const LevelAreaBehavior& area);
    // In list order; an entry off the board is skipped and an occupied cell keeps its block.
    void PlacePreloadElements(const std::vector<AdventurePreloadLevelData>& preloads, const PreloadBlockFor& blockFor);

    Engine::Vector3 GridToWorldPosition(Engine::Vector2Int cell) const;
    // NoCell outside the board.
    Engine::Vector2Int WorldToGridPosition(Engine::Vector3 world) const;
    Engine::Vector3 GetLineCenterPosition(int line, bool isHorizontal) const;
    // The figure's whole box lies on the board at the anchor and no active point covers a block;
    // false for an anchor with a -1 component, true for a figure without rows.
    bool CanPlaceElement(const BlockShape& figure, Engine::Vector2Int anchor) const;
    // Some anchor fits.
    bool CanPlaceElement(const BlockShape& figure) const { return occupancy.FitsAnywhere(figure); }
    // Which cells are occupied, as a copy the caller may change.
    BoardGrid GetSimplifiedLevelMatrix() const { return occupancy; }
    // Kept by the cells, so the fit checks never walk them.
    void OnCellOccupancyChanged(Engine::Vector2Int position, bool occupied) { occupancy.SetOccupied(position.x, position.y, occupied); }

private:
    const BlockGame::LevelData* levelData;
    std::vector<Engine::Ref<LevelElementBehavior>> levelMatrix;
    Engine::Ref<Engine::Object> levelObject;
    const IElementSprites* levelSkinData;
    Engine::Vector2 areaSize{};
    Engine::Vector2 elementSize{};
    Engine::Vector2Int gridSize;
    Engine::Vector2 startPosition{};
    BoardGrid occupancy;
};

}  // namespace Velmora::BlockGame
