#pragma once

#include <vector>

#include "battle/hero/LevelItem.h"

namespace Velmora::Battle {

// The hero level table, row 1 first. Read-only content.
class PravikLevelDatabase {
public:
    PravikLevelDatabase() = default;
    explicit PravikLevelDatabase(std::vector<LevelItem> levels_) : levels(std::move(levels_)) {}

    const std::vector<LevelItem>& Levels() const { return levels; }
    // Row level - 1; null (and logged) outside 1 … row count.
    const LevelItem* GetLevel(int level) const;
    bool IsMaxLevel(int level) const { return level == static_cast<int>(levels.size()); }

private:
    std::vector<LevelItem> levels;
};

}  // namespace Velmora::Battle
