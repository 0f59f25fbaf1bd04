#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/math/Color.h"
#include "puzzle/levels/CollectableData.h"
#include "puzzle/skins/BlockArt.h"

namespace Velmora::BlockGame {

// One collectable as content gives it.
struct CollectableRecord {
    std::string id;
    BlockArt::IconShape shape;
    Engine::Color color;
};

// Reads the collectables: a unique "id" and an "icon" {"shape": Diamond | Star | Heart |
// Circle, "color"}. Reading only checks and records; the icons are drawn from the records
// afterwards, as placeholder art.
class CollectableContent {
public:
    static std::vector<CollectableRecord> Read(const Engine::ContentNode& file);
    static std::vector<CollectableData> Build(const std::vector<CollectableRecord>& records);
};

}  // namespace Velmora::BlockGame
