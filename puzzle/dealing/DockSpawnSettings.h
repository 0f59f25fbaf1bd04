#pragma once

namespace Velmora::BlockGame {

// One difficulty tier: from targetScore on, a dealt slot searches for a perfect figure with
// probability perfectPlacementChance (0 to 1).
class DockSpawnSettings {
public:
    constexpr DockSpawnSettings(int targetScore_, float perfectPlacementChance_)
        : targetScore(targetScore_), perfectPlacementChance(perfectPlacementChance_) {}

    constexpr int TargetScore() const { return targetScore; }
    constexpr float PerfectPlacementChance() const { return perfectPlacementChance; }

private:
    int targetScore;
    float perfectPlacementChance;
};

}  // namespace Velmora::BlockGame
