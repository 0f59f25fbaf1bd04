#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "puzzle/figures/LevelFigure.h"
#include "puzzle/figures/LevelFigureVisualsElement.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// The squares of one figure under a root object "[Level Figure]", centred on that root and
// fitted into boundsSize (or drawn at an overridden square side). Shared by the dock slots and
// the dragged figure. Main thread.
class LevelFigureVisuals {
public:
    // Centre and half size of the drawn figure, local to its root.
    struct Bounds {
        Engine::Vector3 center;
        Engine::Vector3 extents;
    };

    // Authored with the owner: the box the figure is fitted into (world units) and the smallest
    // grid the fitting assumes, so small figures are not blown up.
    Engine::Vector2 boundsSize{2.0f, 2.0f};
    Engine::Vector2Int sizeClamp{3, 3};

    static constexpr float NoOverride = -1.0f;

    // Creates the root under parent at its local origin.
    void Init(Engine::Transform& parent);
    void Spawn(std::shared_ptr<LevelFigure> figure, ElementSpriteType elementSpriteType, int sortingOrder);
    void SetColor(Engine::Color color);
    void OverrideSize(float size) { overridenElementSize = size; }

    const std::shared_ptr<LevelFigure>& Figure() const { return levelFigure; }
    BlockGame::ElementSpriteType ElementSpriteType() const { return elementSpriteType; }
    const std::shared_ptr<Engine::Sprite>& SkinSprite() const { return skinSprite; }
    Engine::Object* FigureObject() const { return figureObject.Get(); }
    Engine::Transform* Transform() const { return figureObject ? &figureObject->GetTransform() : nullptr; }
    Bounds FigureBounds() const { return figureBounds; }
    float ElementSize() const { return elementSize; }
    const std::vector<LevelFigureVisualsElement>& Elements() const { return elements; }

private:
    void DestroySquares();

    std::shared_ptr<LevelFigure> levelFigure;
    BlockGame::ElementSpriteType elementSpriteType = BlockGame::ElementSpriteType::Red;
    std::shared_ptr<Engine::Sprite> skinSprite;
    std::vector<LevelFigureVisualsElement> elements;
    float overridenElementSize = NoOverride;
    Engine::Ref<Engine::Object> figureObject;
    Bounds figureBounds{};
    float elementSize = 0.0f;
};

}  // namespace Velmora::BlockGame
