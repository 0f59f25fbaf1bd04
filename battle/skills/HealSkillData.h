#pragma once

#include "battle/skills/SkillAsset.h"

namespace Velmora::Duskharrow::Skills {

// Heals HealAmount percent of the maximum health.
class HealSkillData : public SkillAsset {
public:
    float HealAmount = 0.0f;
    float GetHealAmount() const;
    void Activate() override;
    std::string DisplayValue() const override;
};

}  // namespace Velmora::Duskharrow::Skills
