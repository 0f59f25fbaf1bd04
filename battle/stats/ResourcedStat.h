#pragma once

#include "battle/stats/Stat.h"

namespace Velmora::Stats {

// A stat whose total is the maximum of a resource (health) that also holds the present amount.
// Writing the amount stores it as given; reading clamps it to [MinCap, total] and, for a rounded
// stat, rounds it with halves to even. Main thread only.
class ResourcedStat : public Stat {
public:
    ResourcedStat(float baseValue, bool roundToInt, float minCap, float maxCap);
    ResourcedStat(const ResourcedStat& source);
    ResourcedStat& operator=(const ResourcedStat& source) = default;

    float CurrentValue();
    void SetCurrentValue(float value) { currentValue = value; }
    bool IsMinimumValue();
    void ClampCurrentWithTotal();

private:
    float currentValue;
};

}  // namespace Velmora::Stats
