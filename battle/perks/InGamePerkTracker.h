#pragma once

#include <map>

#include "battle/perks/ISkillActivationLimit.h"
#include "battle/skills/ISkillData.h"

namespace Velmora::PerksSystem {

// How often each limited perk was picked in this battle; a new battle starts empty.
class InGamePerkTracker {
public:
    bool IsReachedLimit(SkillSystem::ISkillData& perk) const;
    void IncrementPerkTracker(SkillSystem::ISkillData& perk);

private:
    std::map<const ISkillActivationLimit*, int> activePerks;
};

}  // namespace Velmora::PerksSystem
