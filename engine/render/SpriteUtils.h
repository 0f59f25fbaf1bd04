#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

// Helpers that make new sprites from existing ones on the CPU.
class SpriteUtils {
public:
    // A new sprite the size of the background's rect: its pixels with the foreground's drawn
    // centred on top (offsets rounded down); each channel, alpha included, moves towards the
    // foreground's by the foreground's alpha. Foreground pixels falling outside are dropped.
    // Pivot (0.5, 0.5); the background's pixels per unit. Null when either sprite is null.
    static std::shared_ptr<Sprite> CombineSprites(const std::shared_ptr<Sprite>& background, const std::shared_ptr<Sprite>& foreground);
};

}  // namespace Engine
