/*
 * Turns a percentage of maximum health into an amount and adds it to the current health. Activate
 * and the card text both use GetHealAmount, so effect and preview share one formula.
 */
#include "battle/skills/HealSkillData.h"

#include <cmath>
#include <fmt/format.h>

#include "battle/hud/BattleNumberText.h"
#include "battle/skills/BattleHero.h"

namespace Velmora::Duskharrow::Skills {

using Battle::FormatNumber;

float HealSkillData::GetHealAmount() const {
    Battle::Warrior* hero = BattleHero();
    // A maximum of 200 and a HealAmount of 25 give 50.
    return hero != nullptr ? hero->Stats().MaxHealth->TotalValue() * HealAmount / 100.0f : 0.0f;
}

void HealSkillData::Activate() {
    Battle::Warrior* hero = BattleHero();
    if (hero == nullptr) return;
    Stats::ResourcedStat& health = *hero->Stats().Health;
    health.SetCurrentValue(health.CurrentValue() + GetHealAmount());
}

std::string HealSkillData::DisplayValue() const {
    Battle::Warrior* hero = BattleHero();
    if (hero == nullptr) return displayValue;
    const float current = hero->Stats().Health->CurrentValue();
    const float maximum = hero->Stats().MaxHealth->TotalValue();
    const std::string color = ColorTag(UpgradeTextColor);
    if (current >= maximum) return "<color=" + color + ">MAX</color>";
    // The new value is rounded to a whole number before formatting: 80.4 plus 50 shows as 130.
    return fmt::format("{} -> <color={}>{}</color>", FormatNumber(current), color, FormatNumber(std::nearbyint(current + GetHealAmount())));
}

}  // namespace Velmora::Duskharrow::Skills
