/*
 * Builds the base player stats from the level table and hands out flattened copies of them.
 */
#include "battle/stats/StatsService.h"

#include "engine/log/Log.h"

namespace Velmora::Stats {

void StatsService::Init() {
    const Battle::LevelItem* row = levelDatabase ? levelDatabase->GetLevel(DefaultLevel) : nullptr;
    if (row == nullptr || !row->LevelUpgradeData) {
        Engine::Log::Error("[StatsService]: the hero level table has no first row with upgrade data");
        return;
    }
    const Battle::LevelUpgradeData& data = *row->LevelUpgradeData;
    basePlayerStats = std::make_unique<Character::PlayerStats>(data.Health, data.Damage, data.Armor, data.Range);
}

std::unique_ptr<Character::PlayerStats> StatsService::GetPlayerStatForLevel() const {
    if (!basePlayerStats) return nullptr;
    Character::PlayerStats& base = *basePlayerStats;
    // Totals become the new bases, so battle modifiers build on upgrades instead of joining them:
    // an uncapped 100 with an additive 0.2 is copied as 120, and a further 0.1 in battle gives
    // 132, not 130.
    auto stats = std::make_unique<Character::PlayerStats>(base.MaxHealth->TotalValue(), base.AttackDamage->TotalValue(),
                                                          base.Armor->TotalValue(), base.Range->TotalValue());
    stats->XpGainPercentage = base.XpGainPercentage;
    return stats;
}

}  // namespace Velmora::Stats
