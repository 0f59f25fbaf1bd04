#pragma once

#include "battle/skills/LimitedStatPerk.h"

namespace Velmora::Duskharrow::Skills {

// Adds flat armour (percent of damage ignored) to the battle hero.
class IncreaseArmorSkill : public LimitedStatPerk {
public:
    int ArmorIncrease = 5;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

}  // namespace Velmora::Duskharrow::Skills
