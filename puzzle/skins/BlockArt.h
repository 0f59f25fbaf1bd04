#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// The art of the board skins and collectables, drawn at start-up from the colours content gives:
// the same calls always give the same pixels. Blocks and collectable tiles scale as a whole (no
// 9-slice borders), so a small square in the dock looks like a large one on the board.
class BlockArt {
public:
    enum class IconShape { Diamond, Star, Heart, Circle, Gem, Coin };

    // A glossy bevelled block with the colour's own emblem embossed on it, so colours can be told
    // apart without seeing them: Red a triangle, Orange a ring, Yellow a sparkle, Green a cross,
    // Cyan a diamond, Blue a star, Purple a crescent.
    static std::shared_ptr<Engine::Sprite> Block(const std::string& name, ElementSpriteType type, Engine::Color color);
    // The flat tile under a collectable's icon.
    static std::shared_ptr<Engine::Sprite> CollectableBackground(const std::string& name, Engine::Color color);
    // A collectable's icon on a transparent square.
    static std::shared_ptr<Engine::Sprite> Icon(const std::string& name, IconShape shape, Engine::Color color);
};

}  // namespace Velmora::BlockGame
