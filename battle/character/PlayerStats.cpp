/*
 * Builds the hero's further stats on top of the shared base; lifesteal and ricochet damage start
 * at 0 and are capped at PercentCap.
 */
#include "battle/character/PlayerStats.h"

namespace Velmora::Character {

using Stats::ResourcedStat;
using Stats::Stat;

PlayerStats::PlayerStats(float maxHealth, float attackDamage, float armor, float range)
    : CharacterStats(maxHealth, attackDamage, armor),
      MaxHealth(std::make_shared<Stat>(maxHealth, false, 0.0f, Stat::LargestValue)),
      Lifesteal(std::make_shared<Stat>(0.0f, false, 0.0f, PercentCap)),
      RicochetDamage(std::make_shared<Stat>(0.0f, false, 0.0f, PercentCap)),
      Range(std::make_shared<Stat>(range, false, 0.0f, Stat::LargestValue)) {}

void PlayerStats::AddMaxHealthModifier(const Stats::StatModifierPtr& modifier) {
    // The modifier goes in first because the new health record is built from the resulting total.
    // Health then points to a new object.
    MaxHealth->AddModifier(modifier);
    Health = std::make_shared<ResourcedStat>(MaxHealth->TotalValue(), true, 0.0f, Stat::LargestValue);
}

}  // namespace Velmora::Character
