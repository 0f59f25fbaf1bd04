#include "puzzle/content/DifficultyContent.h"

#include <vector>

#include "engine/log/Log.h"

namespace Velmora::BlockGame {

namespace {

// The tier with the lowest target score decides from the moment the score reaches it (the first
// of equal ones), so every other tier of the preset is authored in vain: say so at load.
void WarnAboutTiersThatNeverApply(const std::vector<Engine::ContentNode>& nodes, const std::vector<DockSpawnSettings>& tiers) {
    if (tiers.empty()) return;
    std::size_t deciding = 0;
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        if (tiers[i].TargetScore() < tiers[deciding].TargetScore()) deciding = i;
    }
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (i == deciding) continue;
        Engine::Log::Warning("{}: {}: this tier never applies: the tier with target score {} decides from then on", nodes[i].File(),
                             nodes[i].Path(), tiers[deciding].TargetScore());
    }
}

}  // namespace

DifficultyContent::Catalog DifficultyContent::Read(const Engine::ContentNode& file) {
    Catalog presets;
    for (const Engine::ContentNode& node : file.Array("presets")) {
        std::vector<DockSpawnSettings> tiers;
        const std::vector<Engine::ContentNode> tierNodes = node.Array("tiers");
        for (const Engine::ContentNode& tier : tierNodes) {
            const int targetScore = tier.Required<int>("targetScore");
            if (targetScore < 0) tier.Fail("targetScore", "must not be negative");
            const float chance = tier.Required<float>("perfectPlacementChance");
            if (!(chance >= 0.0f && chance <= 1.0f)) tier.Fail("perfectPlacementChance", "must be from 0 to 1");
            tiers.emplace_back(targetScore, chance);
        }
        WarnAboutTiersThatNeverApply(tierNodes, tiers);
        presets.Add(node, std::make_shared<const DifficultyPreset>(std::move(tiers)));
    }
    return presets;
}

}  // namespace Velmora::BlockGame
