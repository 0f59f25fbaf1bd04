#pragma once

#include <vector>

#include "engine/content/ContentNode.h"
#include "puzzle/content/CollectableContent.h"
#include "puzzle/content/DifficultyContent.h"
#include "puzzle/levels/AdventureModeLevelData.h"
#include "puzzle/levels/InfiniteModeLevelData.h"
#include "puzzle/levels/LevelDatabase.h"

namespace Velmora::BlockGame {

// Reads the adventure levels and the classic level, checking every reference (difficulty
// presets, collectables) and every cell against the board.
class LevelContent {
public:
    static std::vector<AdventureModeLevelData> ReadAdventure(const Engine::ContentNode& file, const DifficultyContent::Catalog& presets,
                                                             const std::vector<CollectableRecord>& collectables);
    static InfiniteModeLevelData ReadClassic(const Engine::ContentNode& file, const DifficultyContent::Catalog& presets);
};

}  // namespace Velmora::BlockGame
