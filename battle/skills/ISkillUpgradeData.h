#pragma once

#include "battle/skills/ISkillData.h"

namespace Velmora::SkillSystem {

// A skill-tree upgrade: Activate pays and applies; ApplyUpgrade applies without payment (the
// tree re-applies bought entries with it at every start).
class ISkillUpgradeData : public virtual ISkillData {
public:
    virtual void ApplyUpgrade() = 0;
};

}  // namespace Velmora::SkillSystem
