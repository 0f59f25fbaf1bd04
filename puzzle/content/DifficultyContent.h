#pragma once

#include <memory>

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentNode.h"
#include "puzzle/dealing/DifficultyPreset.h"

namespace Velmora::BlockGame {

// Reads the difficulty presets: a unique "id" and "tiers" of {"targetScore" >= 0,
// "perfectPlacementChance" from 0 to 1}. Levels name a preset by its id. A tier that can never
// decide (any but the lowest target score) is reported as a warning in the engine log.
class DifficultyContent {
public:
    using Catalog = Engine::ContentCatalog<std::shared_ptr<const DifficultyPreset>>;

    static Catalog Read(const Engine::ContentNode& file);
};

}  // namespace Velmora::BlockGame
