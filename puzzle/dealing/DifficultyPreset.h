#pragma once

#include <utility>
#include <vector>

#include "puzzle/dealing/DockSpawnSettings.h"

namespace Velmora::BlockGame {

// The difficulty tiers a level deals with, as authored.
class DifficultyPreset {
public:
    explicit DifficultyPreset(std::vector<BlockGame::DockSpawnSettings> dockSpawnSettings_) : dockSpawnSettings(std::move(dockSpawnSettings_)) {}

    const std::vector<BlockGame::DockSpawnSettings>& DockSpawnSettings() const { return dockSpawnSettings; }

private:
    std::vector<BlockGame::DockSpawnSettings> dockSpawnSettings;
};

}  // namespace Velmora::BlockGame
