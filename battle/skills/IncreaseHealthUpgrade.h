#pragma once

#include "battle/skills/UpgradeAsset.h"
#include "battle/stats/Stat.h"

namespace Velmora::Duskharrow::Skills {

// Raises the base maximum health, flat or as a percentage.
class IncreaseHealthUpgrade : public UpgradeAsset {
public:
    int HealthIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;

private:
    Stats::StatModifierPtr Modifier() const;
};

}  // namespace Velmora::Duskharrow::Skills
