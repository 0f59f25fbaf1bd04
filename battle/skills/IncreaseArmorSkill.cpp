/*
 * Supplies the armour stat and the modifier that LimitedStatPerk adds or previews; the hero's
 * stats keep ownership of the returned stat.
 */
#include "battle/skills/IncreaseArmorSkill.h"

#include "battle/hero/Warrior.h"

namespace Velmora::Duskharrow::Skills {

Stats::Stat* IncreaseArmorSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().Armor.get(); }
Stats::StatModifierPtr IncreaseArmorSkill::Modifier() const {
    return Stats::MakeModifier(static_cast<float>(ArmorIncrease), Stats::ModifierType::NonScaledFlat);
}

}  // namespace Velmora::Duskharrow::Skills
