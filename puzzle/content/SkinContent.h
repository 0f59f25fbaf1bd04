#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/math/Color.h"
#include "puzzle/game/ElementSpriteType.h"
#include "puzzle/skins/LevelSkinDatabase.h"

namespace Velmora::BlockGame {

// Reads the board skins: a unique "id" (a GUID by convention; also the key of its unlock
// record, so no two ids may share a string key), the "collectableBackground" colour and one
// "blocks" entry per colour {"type", "color", "previewParticleColor", "burstParticleColor"}.
// Every skin must give every colour in requiredColours, once. Reading only checks and records;
// the art is drawn from the records afterwards.
class SkinContent {
public:
    // One board skin as content gives it.
    struct SkinRecord {
        struct Block {
            ElementSpriteType type;
            Engine::Color color;
            Engine::Color previewParticleColor;
            Engine::Color burstParticleColor;
        };
        std::string id;
        std::vector<Block> blocks;
        Engine::Color collectableBackground;
    };

    static std::vector<SkinRecord> Read(const Engine::ContentNode& file, const std::vector<ElementSpriteType>& requiredColours);
    static std::shared_ptr<LevelSkinDatabase> Build(const std::vector<SkinRecord>& records);
};

}  // namespace Velmora::BlockGame
