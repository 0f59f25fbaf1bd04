#include "puzzle/figures/LevelFigureVisuals.h"

#include <algorithm>

#include "puzzle/skins/BoardSkin.h"

namespace Velmora::BlockGame {

void LevelFigureVisuals::Init(Engine::Transform& parent) {
    Engine::Object& root = Engine::Object::Create("[Level Figure]", &parent);
    Engine::Transform& transform = root.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation(0.0f);
    transform.SetLocalScale(Engine::Vector3::One());
    figureObject = root;
}

void LevelFigureVisuals::DestroySquares() {
    for (LevelFigureVisualsElement& square : elements) square.Destroy();
    elements.clear();
}

void LevelFigureVisuals::Spawn(std::shared_ptr<LevelFigure> figure, BlockGame::ElementSpriteType type, int sortingOrder) {
    levelFigure = std::move(figure);
    elementSpriteType = type;
    DestroySquares();
    skinSprite = BoardSkin::GetElementSprite(type);
    if (!levelFigure || !figureObject) return;

    const Engine::Vector2Int size = levelFigure->Size();
    const float side = overridenElementSize != NoOverride
                           ? overridenElementSize
                           : std::min(boundsSize.x, boundsSize.y) /
                                 static_cast<float>(std::max(std::max(sizeClamp.x, size.x), std::max(sizeClamp.y, size.y)));
    elementSize = side;
    figureBounds = {Engine::Vector3::Zero(), {side * static_cast<float>(size.x) / 2.0f, side * static_cast<float>(size.y) / 2.0f, 0.0f}};

    Engine::Transform& root = figureObject->GetTransform();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PointData& point = levelFigure->PointAt(x, y);
            if (!point.IsActive()) continue;
            LevelFigureVisualsElement& square = elements.emplace_back(root, Engine::Vector2Int{x, y});
            Engine::SpriteRenderer& renderer = *square.SpriteRenderer();
            renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
            renderer.SetSprite(skinSprite);
            renderer.SetSize({side, side});
            renderer.sortingOrder = sortingOrder;
            Engine::Transform& transform = *square.Transform();
            transform.SetLocalPosition({side * (static_cast<float>(x) + 0.5f) - side * static_cast<float>(size.x) / 2.0f,
                                        side * (static_cast<float>(y) + 0.5f) - side * static_cast<float>(size.y) / 2.0f, 0.0f});
            transform.SetLocalScale(Engine::Vector3::One());
            if (point.SpecialBlockBehavior()) point.SpecialBlockBehavior()->ApplyToFigureVisual(square);
        }
    }
}

void LevelFigureVisuals::SetColor(Engine::Color color) {
    for (const LevelFigureVisualsElement& square : elements) {
        if (Engine::SpriteRenderer* renderer = square.SpriteRenderer()) renderer->SetColor(color);
    }
}

}  // namespace Velmora::BlockGame
