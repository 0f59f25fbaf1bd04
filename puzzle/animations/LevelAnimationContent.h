#pragma once

#include <memory>
#include <string_view>

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentNode.h"
#include "puzzle/levels/LevelAnimation.h"

namespace Velmora::BlockGame {

// The board animations of content ("game/animations.json"): each with a unique "id" and a
// "kind" ("DiagonalWave", "VerticalWave" or "Instant"), the waves with their timings in seconds
// (all optional, none negative); plus the ids of the level database's default start animation
// and of its lose animation. Errors throw ContentError naming the file and field.
//     {"animations": [{"id": "Diagonal", "kind": "DiagonalWave", "elementFadeInDuration": 0.2,
//                      "elementFadeInDelay": 0.06, "elementFadeOutDuration": 0.16,
//                      "elementFadeOutDelay": 0.06, "fadeOutDelay": 1}],
//      "defaultSpawnAnimation": "Diagonal", "failAnimation": "Diagonal"}
struct LevelAnimationContent {
    static constexpr std::string_view ContentFile = "game/animations.json";

    using Catalog = Engine::ContentCatalog<std::shared_ptr<LevelAnimation>>;

    Catalog animations;
    std::shared_ptr<LevelAnimation> defaultSpawnAnimation;
    std::shared_ptr<LevelAnimation> failAnimation;

    static LevelAnimationContent Read(const Engine::ContentNode& file);
};

}  // namespace Velmora::BlockGame
