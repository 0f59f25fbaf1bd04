/*
 * Turns three plain numbers into separate shared stats, each bounded by 0 and the largest stat
 * value; health is the one with a current value.
 */
#include "battle/character/CharacterStats.h"

namespace Velmora::Character {

using Stats::ResourcedStat;
using Stats::Stat;

CharacterStats::CharacterStats(float maxHealth, float attackDamage, float armor)
    : Health(std::make_shared<ResourcedStat>(maxHealth, true, 0.0f, Stat::LargestValue)),
      AttackDamage(std::make_shared<Stat>(attackDamage, false, 0.0f, Stat::LargestValue)),
      Armor(std::make_shared<Stat>(armor, false, 0.0f, Stat::LargestValue)) {}

}  // namespace Velmora::Character
