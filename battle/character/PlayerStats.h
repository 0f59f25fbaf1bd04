#pragma once

#include "battle/character/CharacterStats.h"

namespace Velmora::Character {

// The hero's stats: the base record of the process, or one battle's copy of it.
class PlayerStats : public CharacterStats {
public:
    static constexpr float PercentCap = 100.0f;

    PlayerStats(float maxHealth, float attackDamage, float armor, float range);

    std::shared_ptr<Stats::Stat> MaxHealth;
    std::shared_ptr<Stats::Stat> Lifesteal;
    std::shared_ptr<Stats::Stat> RicochetDamage;
    std::shared_ptr<Stats::Stat> Range;
    // 100 is normal experience gain.
    float XpGainPercentage = 100.0f;

    // Adds to the maximum health and rebuilds the health record full at the new maximum; a caller
    // that keeps the damage taken writes the present health afterwards.
    void AddMaxHealthModifier(const Stats::StatModifierPtr& modifier);
};

}  // namespace Velmora::Character
