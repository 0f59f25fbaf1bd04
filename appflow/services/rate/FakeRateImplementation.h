/*
 * Satisfies the RateImplementation interface without a library or any state, so its answers do not
 * depend on earlier calls, not even on Enable or Disable.
 */
#pragma once

#include <string>
#include <string_view>

#include "appflow/services/rate/RateImplementation.h"
#include "engine/core/Component.h"

namespace Velmora::Services {

// A rate module that does nothing and answers false. Nothing installs it.
class FakeRateImplementation final : public Engine::Component, public RateImplementation {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.FakeRateImplementation";

    // The delegate is neither stored nor asked for its settings, so it gets no prompt reports from
    // this class.
    void StartWithDelegate(IRateManagerDelegate& /*rateDelegate*/) override {}
    bool CanShowRatePopup() override { return false; }
    // False matches what CApiRateImplementation answers when its library entry point is missing.
    bool ShowRatePopup() override { return false; }
    bool ShowRatePopupWithId(const std::string& /*identifier*/) override { return false; }
    void Disable() override {}
    void Enable() override {}
    void ExperienceCompleted() override {}
    bool RequestIgnoreAppOnBackgroundOnce() override { return false; }
    void SetLogsEnabled(bool /*enabled*/) override {}
};

}  // namespace Velmora::Services
