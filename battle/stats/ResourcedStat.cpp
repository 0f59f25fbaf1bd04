/*
 * Adds a present amount to a stat and corrects it lazily, whenever it is read, against the current
 * total.
 */
#include "battle/stats/ResourcedStat.h"

#include <cmath>

namespace Velmora::Stats {

ResourcedStat::ResourcedStat(float baseValue, bool roundToInt, float minCap, float maxCap)
    : Stat(baseValue, roundToInt, minCap, maxCap), currentValue(TotalValue()) {}

ResourcedStat::ResourcedStat(const ResourcedStat& source) : Stat(source), currentValue(source.currentValue) {}

float ResourcedStat::CurrentValue() {
    ClampCurrentWithTotal();
    return currentValue;
}

bool ResourcedStat::IsMinimumValue() {
    ClampCurrentWithTotal();
    return currentValue <= MinCap();
}

// A higher total does not refill the amount: 80 of 100 stays 80 when the total becomes 120. A
// total of 60 cuts it to 60, and because the result is stored, a later rise does not bring it
// back.
void ResourcedStat::ClampCurrentWithTotal() {
    const float total = TotalValue();
    if (currentValue < MinCap()) {
        currentValue = MinCap();
    } else if (currentValue > total) {
        currentValue = total;
    }
    // Halves to even under the default rounding mode.
    if (RoundsToInt()) currentValue = std::nearbyint(currentValue);
}

}  // namespace Velmora::Stats
