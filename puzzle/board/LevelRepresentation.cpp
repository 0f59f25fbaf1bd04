#include "puzzle/board/LevelRepresentation.h"

#include <cmath>
#include <memory>

#include "engine/scenes/SceneManager.h"
#include "foundation/logging/Debug.h"
#include "puzzle/board/LevelAreaBehavior.h"
#include "puzzle/game/GameConsts.h"

namespace Velmora::BlockGame {

LevelRepresentation::LevelRepresentation(const BlockGame::LevelData& levelData_, const IElementSprites* skin)
    : levelData(&levelData_), levelSkinData(skin), gridSize(levelData_.Size()), occupancy(gridSize.x, gridSize.y) {
    levelMatrix.resize(static_cast<std::size_t>(gridSize.x * gridSize.y));
    Engine::Object& root = Engine::Object::Create("[LEVEL]");
    levelObject = root;
    Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    if (Engine::Scene* game = scenes.GetSceneByName(GameConsts::SCENE_GAME); game != nullptr && game->IsLoaded()) {
        scenes.MoveObjectToScene(root, *game);
    }
}

LevelRepresentation::~LevelRepresentation() {
    for (const auto& cell : levelMatrix) {
        if (cell) cell->DetachFromBoard();
    }
    if (levelObject) Engine::Object::Destroy(levelObject.Get());
}

LevelElementBehavior* LevelRepresentation::Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= gridSize.x || y >= gridSize.y) return nullptr;
    return levelMatrix[static_cast<std::size_t>(x + y * gridSize.x)].Get();
}

void LevelRepresentation::SpawnLevelElements(const Engine::Object& cellTemplate) {
    Engine::Transform* parent = LevelTransform();
    for (int y = 0; y < gridSize.y; ++y) {
        for (int x = 0; x < gridSize.x; ++x) {
            Engine::Object& copy = Engine::Object::Instantiate(cellTemplate, Engine::Vector3::Zero(), parent);
            copy.GetTransform().SetRotation(0.0f);
            LevelElementBehavior* cell = copy.GetComponent<LevelElementBehavior>();
            if (cell == nullptr) {
                Debug::LogError("[LevelRepresentation]: the cell template has no LevelElementBehavior");
                continue;
            }
            cell->Init({x, y}, *this);
            levelMatrix[static_cast<std::size_t>(x + y * gridSize.x)] = cell;
        }
    }
}

void LevelRepresentation::PlaceOnLevelArea(const LevelAreaBehavior& area) {
    elementSize = area.ElementSize();
    areaSize = area.AreaSize();
    gridSize = levelData->Size();
    const Engine::Vector3 centre = area.GetTransform().Position();
    const float width = static_cast<float>(gridSize.x);
    const float height = static_cast<float>(gridSize.y);
    startPosition = {centre.x - elementSize.x * width / 2.0f + elementSize.x / 2.0f,
                     centre.y - elementSize.y * height / 2.0f + elementSize.y / 2.0f};
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            LevelElementBehavior* cell = Cell(x, y);
            if (cell == nullptr) continue;
            cell->GetTransform().SetPosition(GridToWorldPosition({x, y}));
            cell->SetSize(elementSize);
        }
    }
}

void LevelRepresentation::PlacePreloadElements(const std::vector<AdventurePreloadLevelData>& preloads, const PreloadBlockFor& blockFor) {
    for (const AdventurePreloadLevelData& preload : preloads) {
        LevelElementBehavior* cell = Cell(preload.Position());
        if (cell == nullptr) continue;
        PreloadBlock block = blockFor(preload);
        cell->PlaceElement(std::move(block.sprite), std::move(block.behavior), block.colour);
    }
}

bool LevelRepresentation::CanPlaceElement(const BlockShape& figure, Engine::Vector2Int anchor) const {
    if (anchor.x == -1 || anchor.y == -1) return false;
    return figure.Size().y <= 0 || occupancy.Fits(figure, anchor);
}

Engine::Vector3 LevelRepresentation::GridToWorldPosition(Engine::Vector2Int cell) const {
    return {startPosition.x + elementSize.x * static_cast<float>(cell.x), startPosition.y + elementSize.y * static_cast<float>(cell.y), 0.0f};
}

Engine::Vector2Int LevelRepresentation::WorldToGridPosition(Engine::Vector3 world) const {
    const int x = static_cast<int>(std::floor((world.x - startPosition.x + elementSize.x / 2.0f) / elementSize.x));
    const int y = static_cast<int>(std::floor((world.y - startPosition.y + elementSize.y / 2.0f) / elementSize.y));
    if (x >= 0 && x < gridSize.x && y >= 0 && y < gridSize.y) return {x, y};
    return NoCell;
}

Engine::Vector3 LevelRepresentation::GetLineCenterPosition(int line, bool isHorizontal) const {
    const float width = static_cast<float>(gridSize.x);
    const float height = static_cast<float>(gridSize.y);
    if (isHorizontal) {
        return {startPosition.x + elementSize.x * width / 2.0f - elementSize.x / 2.0f, startPosition.y + elementSize.y * static_cast<float>(line), 0.0f};
    }
    return {startPosition.x + elementSize.x * static_cast<float>(line), startPosition.y + elementSize.y * height / 2.0f - elementSize.y / 2.0f, 0.0f};
}

}  // namespace Velmora::BlockGame
