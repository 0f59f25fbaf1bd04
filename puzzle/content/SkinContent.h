#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentNode.h"
#include "puzzle/board/ElementSpriteType.h"
#include "puzzle/skins/LevelSkinDatabase.h"

namespace Velmora::BlockGame {

// Reads the board skins: a unique "id" (a GUID by convention; also the key of its unlock
// record, so no two ids may share a string key), the "collectableBackground" colour and one
// "blocks" entry per colour {"type", "color", "previewParticleColor", "burstParticleColor"}.
// Every skin must give every colour in requiredColours, once.
class SkinContent {
public:
    static std::shared_ptr<LevelSkinDatabase> Read(const Engine::ContentNode& file, const std::vector<ElementSpriteType>& requiredColours);
};

}  // namespace Velmora::BlockGame
