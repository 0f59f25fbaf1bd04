#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/board/ISpecialBlockBehavior.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// One board cell: its background, the block lying on it and its preview state. A cell becomes
// occupied only through PlaceElement and is emptied only through Collect or Reset. Main thread.
class LevelElementBehavior : public Engine::Component {
public:
    // Authored with the cell template.
    Engine::Ref<Engine::SpriteRenderer> backgroundSprite;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    void Init(Engine::Vector2Int position, LevelRepresentation& representation);
    // Drops the link to a board that is going away.
    void DetachFromBoard() { levelRepresentation = nullptr; }
    void SetSize(Engine::Vector2 size);

    // Does nothing on an occupied cell.
    void PlaceElement(std::shared_ptr<Engine::Sprite> sprite, std::shared_ptr<ISpecialBlockBehavior> behavior,
                      ElementSpriteType elementSpriteType);
    void MarkAsCollect() { isCollected = true; }
    // Only a marked cell reacts: its block's behaviour hears of it first, then the cell empties.
    void Collect();
    void Reset();
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // The board skin's sprite of that colour.
    void SetSprite(ElementSpriteType elementSpriteType);
    void EnablePreview(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color, bool linePreview);
    void DisablePreview();

    Engine::Vector2Int Position() const { return position; }
    Engine::Vector2 Size() const { return size; }
    bool IsOccupied() const { return isOccupied; }
    bool IsCollected() const { return isCollected; }
    bool IsPreviewActive() const { return isPreviewActive; }
    bool IsLinePreview() const { return isLinePreview; }
    ElementSpriteType OccupiedElementColor() const { return occupiedElementColor; }
    const std::shared_ptr<ISpecialBlockBehavior>& SpecialBlockBehavior() const { return specialBlockBehavior; }
    LevelRepresentation* Representation() const { return levelRepresentation; }

private:
    // The board keeps its own copy of which cells are occupied.
    void SetOccupied(bool occupied);
    void ShowBlock(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Color color);
    void HideBlock();

    Engine::Vector2Int position{};
    Engine::Vector2 size{};
    bool isOccupied = false;
    bool isCollected = false;
    bool isPreviewActive = false;
    bool isLinePreview = false;
    ElementSpriteType occupiedElementColor = ElementSpriteType::Red;
    // The board owns its cells' object tree and detaches them before it goes away.
    LevelRepresentation* levelRepresentation = nullptr;
    std::shared_ptr<ISpecialBlockBehavior> specialBlockBehavior;
    std::shared_ptr<Engine::Sprite> defaultSprite;
};

}  // namespace Velmora::BlockGame
