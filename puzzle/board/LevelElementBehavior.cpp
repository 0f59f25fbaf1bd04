#include "puzzle/board/LevelElementBehavior.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "puzzle/board/IElementSprites.h"
#include "puzzle/board/LevelRepresentation.h"

namespace Velmora::BlockGame {

void LevelElementBehavior::Init(Engine::Vector2Int position_, LevelRepresentation& representation) {
    position = position_;
    levelRepresentation = &representation;
    SetOccupied(false);
    isCollected = false;
    GetObject().SetName(fmt::format("Element [{0}, {1}]", position.x, position.y));
    HideBlock();
}

void LevelElementBehavior::SetSize(Engine::Vector2 size_) {
    size = size_;
    if (backgroundSprite) backgroundSprite->SetSize(size * 0.95f);
    if (spriteRenderer) spriteRenderer->SetSize(size);
}

void LevelElementBehavior::PlaceElement(std::shared_ptr<Engine::Sprite> sprite, std::shared_ptr<ISpecialBlockBehavior> behavior,
                                        ElementSpriteType elementSpriteType) {
    if (isOccupied) return;
    SetOccupied(true);
    specialBlockBehavior = std::move(behavior);
    defaultSprite = std::move(sprite);
    ShowBlock(defaultSprite, Engine::Color::White());
    occupiedElementColor = elementSpriteType;
    if (specialBlockBehavior) specialBlockBehavior->ApplyToLevelElement(*this);
}

void LevelElementBehavior::Collect() {
    if (!isCollected) return;
    // Held by a local: the behaviour may run code that places or resets this very cell.
    if (const std::shared_ptr<ISpecialBlockBehavior> behavior = specialBlockBehavior) behavior->OnLevelElementCollected(*this);
    isCollected = false;
    Reset();
}

void LevelElementBehavior::Reset() {
    SetOccupied(false);
    isCollected = false;
    isPreviewActive = false;
    isLinePreview = false;
    HideBlock();
}

void LevelElementBehavior::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    defaultSprite = std::move(sprite);
    ShowBlock(defaultSprite, Engine::Color::White());
}

void LevelElementBehavior::SetSprite(ElementSpriteType elementSpriteType) {
    const IElementSprites* skin = levelRepresentation != nullptr ? levelRepresentation->LevelSkinData() : nullptr;
    SetSprite(skin != nullptr ? skin->GetElementSprite(elementSpriteType) : nullptr);
}

void LevelElementBehavior::EnablePreview(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color, bool linePreview) {
    isLinePreview = linePreview;
    isPreviewActive = true;
    if (!linePreview) ShowBlock(sprite, color);
}

void LevelElementBehavior::DisablePreview() {
    if (!isPreviewActive) return;
    isPreviewActive = false;
    isLinePreview = false;
    if (isOccupied) {
        ShowBlock(defaultSprite, Engine::Color::White());
    } else {
        HideBlock();
    }
}

void LevelElementBehavior::SetOccupied(bool occupied) {
    isOccupied = occupied;
    if (levelRepresentation != nullptr) levelRepresentation->OnCellOccupancyChanged(position, occupied);
}

void LevelElementBehavior::ShowBlock(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Color color) {
    if (!spriteRenderer) return;
    spriteRenderer->SetSprite(sprite);
    spriteRenderer->SetColor(color);
    spriteRenderer->SetEnabled(true);
}

void LevelElementBehavior::HideBlock() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

}  // namespace Velmora::BlockGame
