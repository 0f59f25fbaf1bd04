#pragma once

#include <string>
#include <string_view>

#include "appflow/services/rate/RateManager.h"

namespace Velmora::Services {

// The game's rate prompt: the native module's own prompt, asked for at most once per version
// after two sessions and 100 s of play. Only starting the module happens in this game; nothing
// asks for the prompt or reports experiences. Its fields are set when it is created.
class GameRate final : public RateManager {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Services.GameRate";

    static GameRate* Instance();

    void Awake() override;

    std::optional<RateSettings> GetSettings() override;

    // Kept silent, as the shipped component is.
    static void Log(std::string_view /*text*/) {}

protected:
    void CustomRatePopupBehaviour(std::function<void()> rateBehaviour, std::function<void()> cancelBehaviour) override;
    bool RateIsEnabled() override { return true; }
    bool ConditionsAreMet() override { return true; }
    // A fixed text, not the application's version: the count is kept across versions.
    std::string GetVersionString() override { return "versionString"; }
    void OnPopupShown() override {}
    void OnPopupDismissed() override {}

private:
    void SetupTestSettings();

    bool willUseNativePopup = false;
    std::string rateTitle;
    std::string rateMsg;
    std::string rateBtnLater;
    std::string rateBtnOk;
    float minimumActiveTimePerSession = 0.0f;
    int32_t questionLimitPerVersion = 0;
    int32_t minimumSessionStarts = 0;
    float minimumDaysInterval = 0.0f;
    int32_t minimumPositiveExperiences = 0;
    bool shouldUseIOSNativePopup = false;
};

}  // namespace Velmora::Services
