#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "puzzle/levels/CollectableData.h"

namespace Velmora::BlockGame {

// Reads the collectables: a unique "id" and an "icon" {"shape": Diamond | Star | Heart |
// Circle, "color"}, drawn as placeholder art.
class CollectableContent {
public:
    static std::vector<CollectableData> Read(const Engine::ContentNode& file);
};

}  // namespace Velmora::BlockGame
