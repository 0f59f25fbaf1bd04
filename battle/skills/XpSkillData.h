#pragma once

#include "battle/skills/SkillAsset.h"

namespace Velmora::Duskharrow::Skills {

// Gives experience at once (scaled like every gain).
class XpSkillData : public SkillAsset {
public:
    int XpAmount = 0;
    void Activate() override;
};

}  // namespace Velmora::Duskharrow::Skills
