/*
 * Builds the modifier in one place for both the applied upgrade and its preview, so the two follow
 * the same rule.
 */
#include "battle/skills/IncreaseDamageUpgrade.h"

#include "battle/hud/BattleNumberText.h"

namespace Velmora::Duskharrow::Skills {

using Stats::MakeModifier;
using Stats::ModifierType;
using Battle::FormatNumber;

// A DamageIncrease of 5 becomes 0.05 as a percentage or 5.0 as a flat amount.
Stats::StatModifierPtr IncreaseDamageUpgrade::Modifier() const {
    return IsPercentage ? MakeModifier(static_cast<float>(DamageIncrease) / 100.0f, ModifierType::AdditivePercentage)
                        : MakeModifier(static_cast<float>(DamageIncrease), ModifierType::ScaledFlat);
}

void IncreaseDamageUpgrade::ApplyUpgrade() {
    if (Character::PlayerStats* base = BaseStats()) base->AttackDamage->AddModifier(Modifier());
}

std::string IncreaseDamageUpgrade::DisplayValue() const {
    Character::PlayerStats* base = BaseStats();
    if (base == nullptr) return displayValue;
    // Shows the gain, not the new total: 20 now and 25 simulated give 5.
    const float after = base->AttackDamage->SimulateStatWithModifiers({Modifier()}).TotalValue();
    return "+" + FormatNumber(after - base->AttackDamage->TotalValue());
}

}  // namespace Velmora::Duskharrow::Skills
