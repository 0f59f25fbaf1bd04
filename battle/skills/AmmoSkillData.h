#pragma once

#include "battle/skills/SkillAsset.h"

namespace Velmora::Duskharrow::Skills {

// Gives ammunition at once.
class AmmoSkillData : public SkillAsset {
public:
    int AmmoAmount = 0;
    void Activate() override;
};

}  // namespace Velmora::Duskharrow::Skills
