#pragma once

#include "battle/skills/UpgradeAsset.h"
#include "battle/stats/Stat.h"

namespace Velmora::Duskharrow::Skills {

// Raises the base experience gain by percentage points.
class IncreaseXPGainUpgrade : public UpgradeAsset {
public:
    int XPGainIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;
};

}  // namespace Velmora::Duskharrow::Skills
