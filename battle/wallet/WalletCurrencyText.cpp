/*
 * Keeps a text component in step with the wallet by redrawing it on each change event.
 */
#include "battle/wallet/WalletCurrencyText.h"

#include "battle/hud/BattleNumberText.h"
#include "battle/wallet/WalletService.h"
#include "engine/core/Object.h"

namespace Velmora::LocalWallet {

void WalletCurrencyText::Awake() {
    currencyText = GetObject().GetComponent<Engine::Text>();
    if (WalletService* wallet = WalletService::Instance()) wallet->OnWalletDataChanged.Subscribe(this, &WalletCurrencyText::Refresh);
    // The event reports only changes, so the starting balance has to be drawn here.
    Refresh();
}

void WalletCurrencyText::OnDestroy() {
    // The wallet may already be gone at teardown; then there is nothing to unsubscribe from.
    if (WalletService* wallet = WalletService::Instance()) wallet->OnWalletDataChanged.Unsubscribe(this, &WalletCurrencyText::Refresh);
}

void WalletCurrencyText::Refresh() {
    WalletService* wallet = WalletService::Instance();
    if (Engine::Text* text = currencyText.Get(); text != nullptr && wallet != nullptr) text->SetText(Battle::FormatNumber(wallet->Coins()));
}

}  // namespace Velmora::LocalWallet
