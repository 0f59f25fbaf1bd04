/*
 * Folds a base value and its shared modifiers into one cached total. Changes to the modifier list
 * only set a dirty flag; the next TotalValue call sorts the list and recalculates. Copies take an
 * up-to-date total from their source and then keep a list of their own.
 */
#include "battle/stats/Stat.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Stats {

namespace {

int ModifierSortByType(const StatModifierPtr& a, const StatModifierPtr& b) {
    if (a->ModifierType() < b->ModifierType()) return -1;
    return a->ModifierType() > b->ModifierType() ? 1 : 0;
}

}  // namespace

Stat::Stat(float baseValue_, bool roundToInt_, float minCap_, float maxCap_)
    : baseValue(baseValue_), minCap(minCap_), maxCap(maxCap_), totalValue(baseValue_), roundToInt(roundToInt_) {}

// The copy's isDirty keeps its default of false, which is right only because reading TotalValue
// here first refreshes the source. The const_cast is needed for that refresh.
Stat::Stat(const Stat& source)
    : baseValue(source.baseValue),
      minCap(source.minCap),
      maxCap(source.maxCap),
      modifiers(source.modifiers),
      totalValue(const_cast<Stat&>(source).TotalValue()),
      roundToInt(source.roundToInt) {}

Stat& Stat::operator=(const Stat& source) {
    if (this == &source) return *this;
    totalValue = const_cast<Stat&>(source).TotalValue();
    baseValue = source.baseValue;
    minCap = source.minCap;
    maxCap = source.maxCap;
    modifiers = source.modifiers;
    isDirty = false;
    roundToInt = source.roundToInt;
    return *this;
}

float Stat::TotalValue() {
    if (isDirty) {
        isDirty = false;
        totalValue = CalculateTotalValue();
    }
    return totalValue;
}

bool Stat::AddModifier(std::initializer_list<StatModifierPtr> added) {
    modifiers.insert(modifiers.end(), added.begin(), added.end());
    isDirty = true;
    return true;
}

Stat Stat::SimulateStatWithModifiers(std::initializer_list<StatModifierPtr> added) {
    Stat copy(*this);
    copy.AddModifier(added);
    return copy;
}

bool Stat::RemoveModifiersBySource(const void* source) {
    const auto removed = std::erase_if(modifiers, [source](const StatModifierPtr& m) { return m->Source() == source; });
    // A recalculation already pending must survive a call that matches nothing. The result
    // therefore says that the total is out of date, not that a modifier was removed.
    if (isDirty) return true;
    isDirty = removed > 0;
    return isDirty;
}

void Stat::RemoveAllModifiers() {
    isDirty = !modifiers.empty();
    modifiers.clear();
}

float Stat::CalculateTotalValue() {
    // The order of equal kinds is not kept, as an unstable sort would leave it.
    std::sort(modifiers.begin(), modifiers.end(), [](const StatModifierPtr& a, const StatModifierPtr& b) { return ModifierSortByType(a, b) < 0; });
    // With base 100, a scaled flat of 20, additive 0.1 and 0.2, multiplicative 0.5 and a final
    // flat of 5: 120 times 1.3 is 156, times 1.5 is 234, plus 5 is 239 before caps and rounding.
    float scaledBase = baseValue;
    float additive = 1.0f;
    float multiplicative = 1.0f;
    float flat = 0.0f;
    float overridden = 0.0f;
    for (const StatModifierPtr& modifier : modifiers) {
        switch (modifier->ModifierType()) {
            case ModifierType::ScaledFlat: scaledBase += modifier->Value(); break;
            case ModifierType::AdditivePercentage: additive += modifier->Value(); break;
            case ModifierType::MultiplicativePercentage: multiplicative *= 1.0f + modifier->Value(); break;
            case ModifierType::NonScaledFlat: flat += modifier->Value(); break;
            // Overrides do not add up: the last one visited wins.
            case ModifierType::Overridden: overridden = modifier->Value(); break;
        }
    }
    // Each step is stored in a float, so the sum is never carried in a wider register.
    const float scaled = additive * scaledBase;
    const float multiplied = multiplicative * scaled;
    // An override of 0 or less leaves the computed sum standing. The caps and the rounding below
    // apply to an override as well.
    float total = overridden > 0.0f ? overridden : flat + multiplied;
    if (total < minCap) total = minCap;
    if (total > maxCap) total = maxCap;
    if (roundToInt) total = static_cast<float>(std::round(static_cast<double>(total)));
    return total;
}

}  // namespace Velmora::Stats
