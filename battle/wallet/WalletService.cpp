/*
 * Pays coins for cleared waves and takes them for purchases, both through AddCoins. The saved
 * record is fetched on creation and again on demand while it is still null.
 */
#include "battle/wallet/WalletService.h"

#include "battle/wallet/PurchaseEvents.h"
#include "engine/log/Log.h"
#include "puzzle/game/GameplayEvents.h"
#include "shell/save/SaveController.h"

namespace Velmora::LocalWallet {

using BlockGame::SaveController;
using BlockGame::Velmora::GameplayEvents;

void WalletService::OnCreated() {
    Singleton<WalletService>::OnCreated();
    Init();
    GameplayEvents::OnGameStarted.Subscribe(this, &WalletService::OnGameStarted);
    GameplayEvents::OnWaveCleared.Subscribe(this, &WalletService::OnWaveCleared);
}

void WalletService::OnDestroy() {
    GameplayEvents::OnGameStarted.Unsubscribe(this, &WalletService::OnGameStarted);
    GameplayEvents::OnWaveCleared.Unsubscribe(this, &WalletService::OnWaveCleared);
}

void WalletService::Init() { walletData = SaveController::GetSaveObject<LocalWallet::WalletData>(); }

LocalWallet::WalletData* WalletService::WalletData() {
    if (walletData == nullptr) Init();
    return walletData;
}

void WalletService::AddCoins(int amount) {
    LocalWallet::WalletData* data = WalletData();
    if (data == nullptr) return;
    data->Coins += amount;
    // Listeners are told last, so they read the new balance after it has been handed to the save
    // store.
    SaveController::Save(true);
    OnWalletDataChanged.Raise();
}

bool WalletService::TryMakePurchase(int price) {
    LocalWallet::WalletData* data = WalletData();
    if (data == nullptr || data->Coins < price) return false;
    // Listeners still see the old balance: with 50 coins and a price of 30 they read 50, and
    // AddCoins then leaves 20. A price equal to the balance is accepted.
    BlockGame::Velmora::PurchaseEvents::OnPurchaseMade.Raise({price});
    AddCoins(-price);
    return true;
}

void WalletService::OnWaveCleared() {
    // Counts earnings only, so purchases do not lower it.
    coinsEarnedThisBattle += CoinsPerWave;
    AddCoins(CoinsPerWave);
    Engine::Log::Error("Wallet Data: Coins = {}", Coins());
}

}  // namespace Velmora::LocalWallet
