#pragma once

#include "battle/perks/ISkillActivationLimit.h"
#include "battle/skills/SkillAsset.h"
#include "battle/stats/Stat.h"
#include "battle/stats/StatModifier.h"

namespace Velmora::Battle {
class Warrior;
}

namespace Velmora::Duskharrow::Skills {

// A perk that adds to one hero stat, shown as the present and the new percentage.
class LimitedStatPerk : public SkillAsset, public PerksSystem::ISkillActivationLimit {
public:
    int maximumActivationLimit = 1;
    int MaximumActivationLimit() const override { return maximumActivationLimit; }
    void Activate() override;
    std::string DisplayValue() const override;

protected:
    virtual Stats::Stat* TargetStat(Battle::Warrior& hero) const = 0;
    virtual Stats::StatModifierPtr Modifier() const = 0;
};

}  // namespace Velmora::Duskharrow::Skills
