#pragma once

#include <vector>

#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

// The colours a dealt figure may take in the loaded level, and the draw among them. Main thread.
class ColourDealer {
public:
    // Every colour, in enumeration order.
    ColourDealer();

    // The level's colours; an empty list gives every colour (logged).
    void SetAllowed(std::vector<ElementSpriteType> colours);
    // A uniform draw among the allowed colours (the engine's global generator).
    ElementSpriteType GetRandomElementSprite() const;
    const std::vector<ElementSpriteType>& Allowed() const { return allowed; }

private:
    std::vector<ElementSpriteType> allowed;
};

}  // namespace Velmora::BlockGame
