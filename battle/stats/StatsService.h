#pragma once

#include <memory>
#include <string_view>

#include "battle/character/PlayerStats.h"
#include "battle/hero/PravikLevelDatabase.h"
#include "shell/singletons/Singleton.h"

namespace Velmora::Stats {

// The base player stats of the process: built once from row 1 of the hero level table, changed
// in place by bought upgrades, copied for each battle's hero. Main thread only.
class StatsService : public Singleton<StatsService> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Stats.StatsService";
    static constexpr int DefaultLevel = 1;

    // Authored with the scene; outlives every battle.
    std::shared_ptr<const Battle::PravikLevelDatabase> levelDatabase;

    // Builds the base stats from row 1 (its upgrade data holds them). Without that row the base
    // stays absent and is logged.
    void Init();
    // A fresh record for one battle: the base totals folded into plain bases, no modifiers, full
    // health, no lifesteal or ricochet. Null before Init.
    std::unique_ptr<Character::PlayerStats> GetPlayerStatForLevel() const;

    Character::PlayerStats* BasePlayerStats() const { return basePlayerStats.get(); }
    void SetBasePlayerStats(std::unique_ptr<Character::PlayerStats> stats) { basePlayerStats = std::move(stats); }

private:
    std::unique_ptr<Character::PlayerStats> basePlayerStats;
};

}  // namespace Velmora::Stats
