/*
 * Handles the purchase step shared by upgrades: check the wallet, pay, then let the subclass's
 * ApplyUpgrade change the base stats.
 */
#include "battle/skills/UpgradeAsset.h"

#include "battle/stats/FloatToInt.h"
#include "battle/stats/StatsService.h"
#include "battle/wallet/WalletService.h"

namespace Velmora::Duskharrow::Skills {

bool UpgradeAsset::CanAfford() const {
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    // The same truncation is used for the check and the charge, so a cost of 99.9 needs and takes
    // 99 coins.
    return wallet != nullptr && wallet->Coins() >= Stats::TruncateToInt(costValue);
}

void UpgradeAsset::Activate() {
    LocalWallet::WalletService* wallet = LocalWallet::WalletService::Instance();
    if (wallet == nullptr || !CanAfford()) return;
    if (wallet->TryMakePurchase(Stats::TruncateToInt(costValue))) ApplyUpgrade();
}

Character::PlayerStats* UpgradeAsset::BaseStats() {
    Stats::StatsService* service = Stats::StatsService::Instance();
    return service != nullptr ? service->BasePlayerStats() : nullptr;
}

}  // namespace Velmora::Duskharrow::Skills
