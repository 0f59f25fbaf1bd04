#include "puzzle/content/DifficultyContent.h"

#include <vector>

namespace Velmora::BlockGame {

DifficultyContent::Catalog DifficultyContent::Read(const Engine::ContentNode& file) {
    Catalog presets;
    for (const Engine::ContentNode& node : file.Array("presets")) {
        std::vector<DockSpawnSettings> tiers;
        for (const Engine::ContentNode& tier : node.Array("tiers")) {
            const int targetScore = tier.Required<int>("targetScore");
            if (targetScore < 0) tier.Fail("targetScore", "must not be negative");
            const float chance = tier.Required<float>("perfectPlacementChance");
            if (!(chance >= 0.0f && chance <= 1.0f)) tier.Fail("perfectPlacementChance", "must be from 0 to 1");
            tiers.emplace_back(targetScore, chance);
        }
        presets.Add(node, std::make_shared<const DifficultyPreset>(std::move(tiers)));
    }
    return presets;
}

}  // namespace Velmora::BlockGame
