/*
 * Applies a flat or percentage modifier to the base maximum health and previews the gain with an
 * equal modifier.
 */
#include "battle/skills/IncreaseHealthUpgrade.h"

#include "battle/hud/BattleNumberText.h"

namespace Velmora::Duskharrow::Skills {

using Stats::MakeModifier;
using Stats::ModifierType;
using Battle::FormatNumber;

Stats::StatModifierPtr IncreaseHealthUpgrade::Modifier() const {
    return IsPercentage ? MakeModifier(static_cast<float>(HealthIncrease) / 100.0f, ModifierType::AdditivePercentage)
                        : MakeModifier(static_cast<float>(HealthIncrease), ModifierType::ScaledFlat);
}

void IncreaseHealthUpgrade::ApplyUpgrade() {
    // Goes through PlayerStats rather than straight to the Health stat, which the preview
    // simulates on its own.
    if (Character::PlayerStats* base = BaseStats()) base->AddMaxHealthModifier(Modifier());
}

std::string IncreaseHealthUpgrade::DisplayValue() const {
    Character::PlayerStats* base = BaseStats();
    // Without base stats there is nothing to simulate, so the stored text is shown.
    if (base == nullptr) return displayValue;
    const float after = base->Health->SimulateStatWithModifiers({Modifier()}).TotalValue();
    return "+" + FormatNumber(after - base->Health->TotalValue());
}

}  // namespace Velmora::Duskharrow::Skills
