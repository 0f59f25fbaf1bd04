#pragma once

#include "battle/skills/UpgradeAsset.h"
#include "battle/stats/Stat.h"

namespace Velmora::Duskharrow::Skills {

// Raises the base attack damage, flat (scaled by later percentages) or as a percentage.
class IncreaseDamageUpgrade : public UpgradeAsset {
public:
    int DamageIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;

private:
    Stats::StatModifierPtr Modifier() const;
};

}  // namespace Velmora::Duskharrow::Skills
