#pragma once

#include <memory>

#include "battle/stats/ModifierType.h"

namespace Velmora::Stats {

// One change to a stat, unchanged after construction. Stats and their copies share modifiers
// by reference; the source (who added it, compared by identity) may be null.
class StatModifier {
public:
    StatModifier(float value, Stats::ModifierType modifierType, const void* source = nullptr)
        : modifierType(modifierType), source(source), value(value) {}

    Stats::ModifierType ModifierType() const { return modifierType; }
    const void* Source() const { return source; }
    float Value() const { return value; }

private:
    Stats::ModifierType modifierType;
    const void* source;
    float value;
};

using StatModifierPtr = std::shared_ptr<const StatModifier>;

inline StatModifierPtr MakeModifier(float value, ModifierType type, const void* source = nullptr) {
    return std::make_shared<const StatModifier>(value, type, source);
}

}  // namespace Velmora::Stats
