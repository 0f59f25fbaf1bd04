#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::BlockGame {

// The board area of the "Game" scene: fits a level's aspect into the largest board the layout
// allows and sizes the cells to fill it inside the border margins. World units.
class LevelAreaBehavior : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::SpriteRenderer> backgroundSpriteRenderer;
    Engine::Vector2 borderOffset{};
    Engine::Vector2 maxAreaSize{8.0f, 8.0f};

    void RecalculateSize(Engine::Vector2Int levelSize);
    void ResizeSprites();

    Engine::Vector2 ElementSize() const { return elementSize; }
    Engine::Vector2 AreaSize() const { return areaSize; }

private:
    Engine::Vector2 elementSize{};
    Engine::Vector2 areaSize{};
};

}  // namespace Velmora::BlockGame
