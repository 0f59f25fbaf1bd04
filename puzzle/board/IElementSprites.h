#pragma once

#include <memory>

#include "puzzle/game/ElementSpriteType.h"

namespace Engine {
class Sprite;
}

namespace Velmora::BlockGame {

// Where a board finds the picture of a block colour: its board skin.
class IElementSprites {
public:
    virtual ~IElementSprites() = default;
    virtual const std::shared_ptr<Engine::Sprite>& GetElementSprite(ElementSpriteType type) const = 0;
};

}  // namespace Velmora::BlockGame
