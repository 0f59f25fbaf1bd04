#pragma once

#include <string>
#include <utility>

#include "puzzle/board/PreloadLevelData.h"

namespace Velmora::BlockGame {

// A preloaded block of an adventure level, optionally carrying a collectable (by its id; empty
// means a plain block).
class AdventurePreloadLevelData : public PreloadLevelData {
public:
    AdventurePreloadLevelData(Engine::Vector2Int position, bool useRandomSprite, ElementSpriteType spriteType, std::string collectableName_ = {})
        : PreloadLevelData(position, useRandomSprite, spriteType), collectableName(std::move(collectableName_)) {}

    bool HasCollectable() const { return !collectableName.empty(); }
    const std::string& CollectableName() const { return collectableName; }

private:
    std::string collectableName;
};

}  // namespace Velmora::BlockGame
