#pragma once

#include <string>
#include <string_view>

#include "appflow/services/company/CallbackEvents.h"
#include "appflow/services/rate/RateImplementation.h"
#include "engine/core/Component.h"
#include "platform/native/VlServices.h"

namespace Velmora::Services {

// The rate module of the maker's library "vlservices". The library reports its prompt on any
// thread: each report only queues a call of the delegate, and the component's update runs the
// queue on the main thread, in the order reported. A missing library or entry point is logged
// once and the call answers false.
class CApiRateImplementation final : public Engine::Component, public RateImplementation {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.CApiRateImplementation";

    void StartWithDelegate(IRateManagerDelegate& rateDelegate) override;
    bool CanShowRatePopup() override;
    bool ShowRatePopup() override;
    bool ShowRatePopupWithId(const std::string& identifier) override;
    void Disable() override;
    void Enable() override;
    void ExperienceCompleted() override;
    bool RequestIgnoreAppOnBackgroundOnce() override;
    void SetLogsEnabled(bool enabled) override;

    void Update() override;

    // The reports the library calls; any thread.
    static void PopupWillAppearNativeCallback() noexcept;
    static void PopupDidAppearNativeCallback() noexcept;
    static void PopupWillDisappearNativeCallback() noexcept;
    static void PopupDidDisappearNativeCallback() noexcept;
    static void ShowRatePopupBehaviourNativeCallback(VlRateAnswerCallback rate, VlRateAnswerCallback cancel) noexcept;

    // The queue the reports go to; shared by every CApiRateImplementation of the process.
    static CallbackEvents& Callbacks();

    // Kept silent, as the shipped component is.
    static void Log(std::string_view /*text*/) {}
};

}  // namespace Velmora::Services
