/*
 * Supplies the settings the rate module is started with, and starts it. Awake first lets the base
 * class set up the instance and the implementation, then fills the fields, then starts the module
 * with this object as its delegate; GetSettings copies the fields out when asked.
 */
#include "appflow/services/rate/GameRate.h"

namespace Velmora::Services {

// Null when there is no current manager or when it is of another type.
GameRate* GameRate::Instance() { return dynamic_cast<GameRate*>(RateManager::Instance()); }

void GameRate::Awake() {
    RateManager::Awake();
    // Must run before Initialize, which hands this object to the module: GetSettings would
    // otherwise give the zero defaults.
    SetupTestSettings();
    Initialize();
}

void GameRate::SetupTestSettings() {
    willUseNativePopup = true;
    rateTitle = "rate_descr";
    rateMsg = "rate_invite";
    rateBtnLater = "rate_later";
    rateBtnOk = "rate_ok";
    minimumDaysInterval = 0.0f;
    minimumPositiveExperiences = 0;
    minimumActiveTimePerSession = 100.0f;
    shouldUseIOSNativePopup = false;
    questionLimitPerVersion = 1;
    minimumSessionStarts = 2;
}

std::optional<RateSettings> GameRate::GetSettings() {
    RateSettings settings;
    settings.WillUseNativePopup = willUseNativePopup;
    settings.Texts = RateTexts(rateTitle, rateMsg, rateBtnLater, rateBtnOk);
    settings.MinimumActiveTimePerSession = minimumActiveTimePerSession;
    settings.QuestionLimitPerVersion = questionLimitPerVersion;
    settings.MinimumSessionStarts = minimumSessionStarts;
    settings.MinimumDaysInterval = minimumDaysInterval;
    settings.MinimumPositiveExperiences = minimumPositiveExperiences;
    settings.ShouldUseIOSNativePopup = shouldUseIOSNativePopup;
    return settings;
}

// The game has no prompt of its own (it uses the native one).
void GameRate::CustomRatePopupBehaviour(std::function<void()> /*rateBehaviour*/, std::function<void()> /*cancelBehaviour*/) {}

}  // namespace Velmora::Services
