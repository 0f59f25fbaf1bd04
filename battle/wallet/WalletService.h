#pragma once

#include <string_view>

#include "battle/wallet/WalletData.h"
#include "engine/events/Event.h"
#include "shell/singletons/Singleton.h"

namespace Velmora::LocalWallet {

// The coin wallet over the saved WalletData: 10 coins for every cleared wave, spent in the skill
// tree. Every change forces a save. Created at start-up, so no battle's coins are lost. Main
// thread only.
class WalletService : public Singleton<WalletService> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.LocalWallet.WalletService";
    static constexpr int InitialCoins = 0;
    static constexpr int CoinsPerWave = 10;

    Engine::Event<> OnWalletDataChanged;

    void Init();
    // Null before the save store is loaded.
    LocalWallet::WalletData* WalletData();
    int Coins() { return WalletData() != nullptr ? WalletData()->Coins : 0; }

    void AddCoins(int amount);
    // False, changing nothing, when the coins do not cover the price.
    [[nodiscard]] bool TryMakePurchase(int price);
    int GetCurrentBattleCoinsEarned() const { return coinsEarnedThisBattle; }
    void TestAddCoins100() { AddCoins(100); }

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnGameStarted() { coinsEarnedThisBattle = 0; }
    void OnWaveCleared();

    int coinsEarnedThisBattle = 0;
    LocalWallet::WalletData* walletData = nullptr;
};

}  // namespace Velmora::LocalWallet
