#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "appflow/services/rate/IRateManagerDelegate.h"
#include "appflow/services/rate/RateImplementation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velmora::Services {

// The program's side of the native rate prompt, a component a scene may hold: it makes itself
// the process-wide instance, keeps its object across scene loads, drives the native module
// through a CApiRateImplementation on the same object and counts the prompts shown in this
// version in the preference store ("rate_num_shown_version_" + GetVersionString()). Main thread.
class RateManager : public Engine::Component, public IRateManagerDelegate {
public:
    static constexpr const char* keyNumShownInVersion = "rate_num_shown_version_";

    static RateManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    // The identifier's prompt, or the default one for an empty identifier; the answer is not used.
    void TriggerRatePopup(const std::string& identifier);
    virtual void ShowPopupOnConditions();
    virtual void ShowPopupOnConditions(const std::string& identifier);

    void Disable();
    void Enable();
    void ExperienceCompleted();
    bool RequestIgnoreAppOnBackgroundOnce();
    void SetNativeLogsEnabled(bool enabled);

    bool IsShowingPopup() const { return isShowingPopup; }
    int32_t NumPopupsShownInCurrentVersion() const { return numPopupsShownInCurrentVersion; }

    void PopupWillAppearBehaviour() override;
    void PopupDidAppearBehaviour() override;
    void PopupWillDisappearBehaviour() override;
    void PopupDidDisappearBehaviour() override;
    void ShowRatePopupBehaviour(std::function<void()> rateBehaviour, std::function<void()> cancelBehaviour) override;

    std::optional<RateSettings> GetSettings() override = 0;

    // Kept silent, as the shipped component is.
    static void Log(std::string_view /*text*/) {}

protected:
    virtual void CustomRatePopupBehaviour(std::function<void()> rateBehaviour, std::function<void()> cancelBehaviour) = 0;
    virtual bool RateIsEnabled() = 0;
    virtual bool ConditionsAreMet() = 0;
    virtual std::string GetVersionString() = 0;
    virtual void OnPopupShown() = 0;
    virtual void OnPopupDismissed() = 0;

private:
    void SetImplementation();
    std::string ShownCountKey();

    int32_t numPopupsShownInCurrentVersion = 0;
    Engine::Ref<RateImplementation> implementation;
    bool isShowingPopup = false;
};

}  // namespace Velmora::Services
