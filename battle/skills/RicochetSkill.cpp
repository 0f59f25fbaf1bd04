/*
 * Supplies the stat and the modifier that the shared perk code applies and previews.
 */
#include "battle/skills/RicochetSkill.h"

#include "battle/hero/Warrior.h"

namespace Velmora::Duskharrow::Skills {

Stats::Stat* RicochetSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().RicochetDamage.get(); }
Stats::StatModifierPtr RicochetSkill::Modifier() const {
    // With RicochetDamage 30 the percentage form passes 0.3, the flat form 30.
    return IsPercentage ? Stats::MakeModifier(static_cast<float>(RicochetDamage) / 100.0f, Stats::ModifierType::AdditivePercentage)
                        : Stats::MakeModifier(static_cast<float>(RicochetDamage), Stats::ModifierType::NonScaledFlat);
}

}  // namespace Velmora::Duskharrow::Skills
