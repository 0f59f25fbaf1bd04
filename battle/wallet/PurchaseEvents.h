#pragma once

#include "engine/events/Event.h"

namespace Velmora::BlockGame::Velmora {

// Raised by the wallet for every successful purchase, before the coins are taken.
class PurchaseEvents {
public:
    struct PurchaseData {
        int Price = 0;
    };

    PurchaseEvents() = delete;

    static inline Engine::Event<PurchaseData> OnPurchaseMade;
};

}  // namespace Velmora::BlockGame::Velmora
