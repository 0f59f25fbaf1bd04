/*
 * Applies perks to the running battle's hero, which BattleHero looks up afresh on each activation
 * or display. Ammunition, experience and healing act directly on the hero, while the stat perks
 * share one path: LimitedStatPerk asks its subclass for a stat and a modifier and joins the two.
 * Its DisplayValue builds the same modifier but only simulates it, so the text previews what
 * Activate would add. Without a hero, Activate does nothing and the computed texts fall back to
 * the authored displayValue.
 */
#include "battle/skills/PerkAssets.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/hero/Warrior.h"
#include "battle/hud/BattleNumberText.h"
#include "battle/manager/PravikGameManager.h"

namespace Velmora::Duskharrow::Skills {

using Battle::FormatNumber;
using Stats::MakeModifier;
using Stats::ModifierType;

Battle::Warrior* BattleHero() {
    Battle::PravikGameManager* manager = Battle::PravikGameManager::Instance();
    return manager != nullptr ? manager->Warrior() : nullptr;
}

void AmmoSkillData::Activate() {
    if (Battle::Warrior* hero = BattleHero()) hero->AddAmmo(AmmoAmount);
}

void XpSkillData::Activate() {
    if (Battle::Warrior* hero = BattleHero()) hero->UpdateXP(static_cast<float>(XpAmount));
}

// The percentage is taken of the maximum, not of the present health: a maximum of 200 with
// HealAmount 25 gives 200 * 25 / 100 = 50.
float HealSkillData::GetHealAmount() const {
    Battle::Warrior* hero = BattleHero();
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
    // Only the new value is rounded here; in the default rounding mode halves go to the even
    // neighbour, so 62.5 becomes 62.
    return fmt::format("{} -> <color={}>{}</color>", FormatNumber(current), color, FormatNumber(std::nearbyint(current + GetHealAmount())));
}

void LimitedStatPerk::Activate() {
    Battle::Warrior* hero = BattleHero();
    // MaximumActivationLimit is not consulted here, so each further call adds another modifier.
    if (Stats::Stat* stat = hero != nullptr ? TargetStat(*hero) : nullptr) stat->AddModifier(Modifier());
}

std::string LimitedStatPerk::DisplayValue() const {
    Battle::Warrior* hero = BattleHero();
    Stats::Stat* stat = hero != nullptr ? TargetStat(*hero) : nullptr;
    if (stat == nullptr) return displayValue;
    const float after = stat->SimulateStatWithModifiers({Modifier()}).TotalValue();
    return fmt::format("{}% -> <color={}>{}%</color>", FormatNumber(stat->TotalValue()), ColorTag(UpgradeTextColor), FormatNumber(after));
}

Stats::Stat* IncreaseArmorSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().Armor.get(); }
Stats::StatModifierPtr IncreaseArmorSkill::Modifier() const { return MakeModifier(static_cast<float>(ArmorIncrease), ModifierType::NonScaledFlat); }

Stats::Stat* IncreaseLifestealSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().Lifesteal.get(); }
Stats::StatModifierPtr IncreaseLifestealSkill::Modifier() const {
    return MakeModifier(static_cast<float>(LifestealIncrease), ModifierType::NonScaledFlat);
}

Stats::Stat* RicochetSkill::TargetStat(Battle::Warrior& hero) const { return hero.Stats().RicochetDamage.get(); }
Stats::StatModifierPtr RicochetSkill::Modifier() const {
    // A percentage goes in as a fraction, so 25 becomes 0.25; a flat 25 stays 25.
    return IsPercentage ? MakeModifier(static_cast<float>(RicochetDamage) / 100.0f, ModifierType::AdditivePercentage)
                        : MakeModifier(static_cast<float>(RicochetDamage), ModifierType::NonScaledFlat);
}

}  // namespace Velmora::Duskharrow::Skills
