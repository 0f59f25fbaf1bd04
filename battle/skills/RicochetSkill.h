#pragma once

#include "battle/skills/LimitedStatPerk.h"

namespace Velmora::Duskharrow::Skills {

// Adds ricochet damage (percent of a hit sent on to the next enemy), flat or as a percentage.
class RicochetSkill : public LimitedStatPerk {
public:
    int RicochetDamage = 0;
    bool IsPercentage = false;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

}  // namespace Velmora::Duskharrow::Skills
