#pragma once

#include "engine/math/Vector2Int.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// A block that lies on the board when the level starts.
class PreloadLevelData {
public:
    PreloadLevelData(Engine::Vector2Int position_, bool useRandomSprite_, ElementSpriteType spriteType_)
        : position(position_), useRandomSprite(useRandomSprite_), spriteType(spriteType_) {}

    Engine::Vector2Int Position() const { return position; }
    bool UseRandomSprite() const { return useRandomSprite; }
    ElementSpriteType SpriteType() const { return spriteType; }

private:
    Engine::Vector2Int position;
    bool useRandomSprite;
    ElementSpriteType spriteType;
};

}  // namespace Velmora::BlockGame
