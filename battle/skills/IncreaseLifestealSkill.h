#pragma once

#include "battle/skills/LimitedStatPerk.h"

namespace Velmora::Duskharrow::Skills {

// Adds flat lifesteal (percent of the health base restored per kill) to the battle hero.
class IncreaseLifestealSkill : public LimitedStatPerk {
public:
    int LifestealIncrease = 0;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

}  // namespace Velmora::Duskharrow::Skills
