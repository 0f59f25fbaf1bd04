/*
 * Sells skill-tree upgrades and applies them to the base player stats. UpgradeAsset::Activate
 * takes the coins and then calls the subclass's ApplyUpgrade, which can also be called alone to
 * apply an upgrade without paying. The damage and health upgrades build one modifier for both
 * applying and previewing, so text and effect use the same numbers.
 */
#include "battle/skills/UpgradeAssets.h"

#include "battle/character/PlayerStats.h"
#include "battle/hud/BattleNumberText.h"
#include "battle/stats/FloatToInt.h"
#include "battle/stats/StatsService.h"
#include "battle/wallet/WalletService.h"

namespace Velmora::Duskharrow::Skills {

using Battle::FormatNumber;
using Stats::MakeModifier;
using Stats::ModifierType;

bool UpgradeAsset::CanAfford() const {
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    return wallet != nullptr && wallet->Coins() >= Stats::TruncateToInt(costValue);
}

void UpgradeAsset::Activate() {
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    if (wallet == nullptr || !CanAfford()) return;
    // The purchase can still fail after the check, so the upgrade depends on its result.
    if (wallet->TryMakePurchase(Stats::TruncateToInt(costValue))) ApplyUpgrade();
}

Character::PlayerStats* UpgradeAsset::BaseStats() {
    Stats::StatsService* service = Stats::StatsService::Instance();
    return service != nullptr ? service->BasePlayerStats() : nullptr;
}

Stats::StatModifierPtr IncreaseDamageUpgrade::Modifier() const {
    // DamageIncrease 5 becomes 0.05 as a percentage, or 5 as a flat amount of the scaled kind.
    return IsPercentage ? MakeModifier(static_cast<float>(DamageIncrease) / 100.0f, ModifierType::AdditivePercentage)
                        : MakeModifier(static_cast<float>(DamageIncrease), ModifierType::ScaledFlat);
}

void IncreaseDamageUpgrade::ApplyUpgrade() {
    if (Character::PlayerStats* base = BaseStats()) base->AttackDamage->AddModifier(Modifier());
}

std::string IncreaseDamageUpgrade::DisplayValue() const {
    Character::PlayerStats* base = BaseStats();
    if (base == nullptr) return displayValue;
    const float after = base->AttackDamage->SimulateStatWithModifiers({Modifier()}).TotalValue();
    // Shows the gain rather than the new total: 100 now and 105 simulated gives a difference of 5.
    return "+" + FormatNumber(after - base->AttackDamage->TotalValue());
}

Stats::StatModifierPtr IncreaseHealthUpgrade::Modifier() const {
    return IsPercentage ? MakeModifier(static_cast<float>(HealthIncrease) / 100.0f, ModifierType::AdditivePercentage)
                        : MakeModifier(static_cast<float>(HealthIncrease), ModifierType::ScaledFlat);
}

void IncreaseHealthUpgrade::ApplyUpgrade() {
    // The modifier goes in through AddMaxHealthModifier, not straight into the Health stat as
    // damage does with AttackDamage.
    if (Character::PlayerStats* base = BaseStats()) base->AddMaxHealthModifier(Modifier());
}

std::string IncreaseHealthUpgrade::DisplayValue() const {
    Character::PlayerStats* base = BaseStats();
    if (base == nullptr) return displayValue;
    const float after = base->Health->SimulateStatWithModifiers({Modifier()}).TotalValue();
    return "+" + FormatNumber(after - base->Health->TotalValue());
}

void IncreaseXPGainUpgrade::ApplyUpgrade() {
    // Experience gain is a plain number without modifiers, so two upgrades of 5 raise it by 10.
    if (Character::PlayerStats* base = BaseStats()) base->XpGainPercentage += static_cast<float>(XPGainIncrease);
}

// Needs no base stats, because the step is the same whatever the present value is.
std::string IncreaseXPGainUpgrade::DisplayValue() const { return "+" + FormatNumber(XPGainIncrease); }

}  // namespace Velmora::Duskharrow::Skills
