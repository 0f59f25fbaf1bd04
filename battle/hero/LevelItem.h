#pragma once

#include <memory>

#include "battle/hero/LevelUpgradeData.h"

namespace Velmora::Battle {

// One row of the hero level table: the experience needed to leave it, and its upgrade (may be
// absent).
struct LevelItem {
    int Level = 0;
    float Xp = 0.0f;
    std::shared_ptr<const Battle::LevelUpgradeData> LevelUpgradeData;
};

}  // namespace Velmora::Battle
