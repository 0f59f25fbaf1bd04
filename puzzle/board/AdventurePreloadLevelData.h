#pragma once

#include <string>
#include <utility>

#include "puzzle/board/PreloadLevelData.h"

namespace Velmora::BlockGame {

// A preloaded block of an adventure level, optionally carrying a collectable (by its id; empty
// means a plain block).
class AdventurePreloadLevelData : public PreloadLevelData {
public:
    AdventurePreloadLevelData(Engine::Vector2Int position_, bool useRandomSprite_, ElementSpriteType spriteType_, std::string collectableName_ = {})
        : PreloadLevelData(position_, useRandomSprite_, spriteType_), collectableName(std::move(collectableName_)) {}

    bool HasCollectable() const { return !collectableName.empty(); }
    const std::string& CollectableName() const { return collectableName; }

private:
    std::string collectableName;
};

}  // namespace Velmora::BlockGame
