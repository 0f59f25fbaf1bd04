#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::BlockGame {

// One square of a drawn figure: the object "[Square]" with its sprite renderer, for the figure
// point at Position. Destroy removes the object.
class LevelFigureVisualsElement {
public:
    LevelFigureVisualsElement(Engine::Transform& parent, Engine::Vector2Int point);

    Engine::Vector2Int Position() const { return position; }
    Engine::Object* SquareObject() const { return squareObject.Get(); }
    Engine::Transform* Transform() const { return squareObject ? &squareObject->GetTransform() : nullptr; }
    Engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }

    void Destroy();

private:
    Engine::Vector2Int position;
    Engine::Ref<Engine::Object> squareObject;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Velmora::BlockGame
