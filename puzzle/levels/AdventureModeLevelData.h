#pragma once

#include <utility>
#include <vector>

#include "puzzle/board/AdventurePreloadLevelData.h"
#include "puzzle/board/LevelData.h"
#include "puzzle/board/LevelRequirementType.h"
#include "puzzle/levels/RequirementCollectableData.h"

namespace Velmora::BlockGame {

// The authored values of an adventure level beyond those of every level.
struct AdventureLevelSettings {
    bool useInRandomizer = false;
    LevelRequirementType requirementType = LevelRequirementType::Score;
    int requirementScore = 0;
    std::vector<RequirementCollectableData> requirementCollectables;
    float collectableBlocksPercent = 0.23f;
    float collectableSpawnChance = 0.6f;
    std::vector<AdventurePreloadLevelData> preloadLevelData;
};

// A numbered level of the adventure map with its goal.
class AdventureModeLevelData : public LevelData {
public:
    AdventureModeLevelData(LevelSettings level, AdventureLevelSettings adventure_) : LevelData(std::move(level)), adventure(std::move(adventure_)) {}

    bool UseInRandomizer() const { return adventure.useInRandomizer; }
    LevelRequirementType RequirementType() const { return adventure.requirementType; }
    int RequirementScore() const { return adventure.requirementScore; }
    const std::vector<RequirementCollectableData>& RequirementCollectables() const { return adventure.requirementCollectables; }
    float CollectableBlocksPercent() const { return adventure.collectableBlocksPercent; }
    float CollectableSpawnChance() const { return adventure.collectableSpawnChance; }
    const std::vector<AdventurePreloadLevelData>& PreloadLevelData() const { return adventure.preloadLevelData; }
    bool IsScoreLevelType() const { return adventure.requirementType == LevelRequirementType::Score; }

private:
    AdventureLevelSettings adventure;
};

}  // namespace Velmora::BlockGame
