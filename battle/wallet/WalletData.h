#pragma once

#include <string_view>

#include "shell/save/ISaveObject.h"

namespace Velmora::LocalWallet {

// The player's coins, kept in the save store.
struct WalletData : BlockGame::ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.LocalWallet.WalletData";

    int Coins = 0;

    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("Coins", Coins);
    }
};

}  // namespace Velmora::LocalWallet
