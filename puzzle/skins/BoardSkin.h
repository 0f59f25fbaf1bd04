#pragma once

#include <memory>

#include "puzzle/game/ElementSpriteType.h"

namespace Engine {
class Sprite;
}

namespace Velmora::BlockGame {

class LevelSkinData;
class SpriteData;

// The board skin of the running game: the skin service's selected board skin, cached when the
// game is set up. It belongs to the "Game" scene's state. Main thread only.
class BoardSkin {
public:
    BoardSkin() = delete;

    // The skin service's selected board skin right now; null without the service or a skin.
    static const LevelSkinData* Selected();
    // Caches Selected() for the game.
    static void Cache();
    // Null before Cache or without a skin.
    static const LevelSkinData* Current();

    // The cached skin's sprite of that colour (empty without a skin).
    static const std::shared_ptr<Engine::Sprite>& GetElementSprite(ElementSpriteType type);
    // Null (and logged by the skin) for a colour it lacks, null without a skin.
    static const SpriteData* GetSpriteData(ElementSpriteType type);
    // The background of collectable blocks; null without a skin.
    static std::shared_ptr<Engine::Sprite> SpecialSprite();
};

}  // namespace Velmora::BlockGame
