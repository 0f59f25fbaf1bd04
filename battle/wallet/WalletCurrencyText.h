#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::LocalWallet {

// Shows the wallet's coins and follows every change.
class WalletCurrencyText : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Ref<Engine::Text> currencyText;
};

}  // namespace Velmora::LocalWallet
