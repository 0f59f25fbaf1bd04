#pragma once

#include <initializer_list>
#include <limits>
#include <vector>

#include "battle/stats/StatModifier.h"

namespace Velmora::Stats {

// A base value with modifiers. The total is cached and recomputed on the first read after a
// change: scaled flats, then additive and multiplicative percentages, then flat additions, an
// override above 0 replacing it all; clamped to [MinCap, MaxCap] and, for a rounded stat, rounded
// with halves away from zero. A new stat reports its raw base until its first change. All
// arithmetic is 32-bit float. Main thread only.
class Stat {
public:
    static constexpr float LargestValue = std::numeric_limits<float>::max();

    Stat(float baseValue, bool roundToInt, float minCap, float maxCap);
    // Shares the source's modifiers and brings the source's cache up to date.
    Stat(const Stat& source);
    Stat& operator=(const Stat& source);
    virtual ~Stat() = default;

    float BaseValue() const { return baseValue; }
    float MinCap() const { return minCap; }
    float MaxCap() const { return maxCap; }
    const std::vector<StatModifierPtr>& Modifiers() const { return modifiers; }

    float TotalValue();

    bool AddModifier(std::initializer_list<StatModifierPtr> added);
    bool AddModifier(const StatModifierPtr& added) { return AddModifier({added}); }
    // A copy with the modifiers added; this stat keeps its own list.
    Stat SimulateStatWithModifiers(std::initializer_list<StatModifierPtr> added);
    bool RemoveModifiersBySource(const void* source);
    void RemoveAllModifiers();

protected:
    bool RoundsToInt() const { return roundToInt; }

private:
    float CalculateTotalValue();

    float baseValue;
    float minCap;
    float maxCap;
    std::vector<StatModifierPtr> modifiers;
    float totalValue;
    bool isDirty = false;
    bool roundToInt;
};

}  // namespace Velmora::Stats
