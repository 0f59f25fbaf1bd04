#pragma once

#include <functional>
#include <optional>

#include "appflow/services/rate/RateSettings.h"

namespace Velmora::Services {

// The program's side of the rate prompt, told by the native module what its prompt does. Every
// call comes on the main thread.
class IRateManagerDelegate {
public:
    virtual ~IRateManagerDelegate() = default;

    // Empty: the module is not started.
    virtual std::optional<RateSettings> GetSettings() = 0;
    virtual void PopupWillAppearBehaviour() = 0;
    virtual void PopupDidAppearBehaviour() = 0;
    virtual void PopupWillDisappearBehaviour() = 0;
    virtual void PopupDidDisappearBehaviour() = 0;
    // The game shows its own prompt and answers with one of the two (each works once).
    virtual void ShowRatePopupBehaviour(std::function<void()> rateBehaviour, std::function<void()> cancelBehaviour) = 0;
};

}  // namespace Velmora::Services
