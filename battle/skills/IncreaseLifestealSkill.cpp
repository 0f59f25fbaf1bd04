/*
 * Supplies the lifesteal stat and its flat modifier; LimitedStatPerk does the adding and the
 * preview, and the hero's stats still own the stat.
 */
#include "battle/skills/IncreaseLifestealSkill.h"

#include "battle/hero/Warrior.h"

namespace Velmora::Duskharrow::Skills {

Stats::Stat* IncreaseLifestealSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().Lifesteal.get(); }
Stats::StatModifierPtr IncreaseLifestealSkill::Modifier() const {
    return Stats::MakeModifier(static_cast<float>(LifestealIncrease), Stats::ModifierType::NonScaledFlat);
}

}  // namespace Velmora::Duskharrow::Skills
