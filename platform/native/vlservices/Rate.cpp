// The rate prompt on the desktop: there is no store to rate in, so every call only logs what it
// was given, no prompt is ever shown and no callback is ever called.

#include <string>

#include "platform/native/VlServices.h"
#include "platform/native/common/Guarded.h"
#include "platform/native/common/LibraryConfiguration.h"

namespace {

using Engine::Platform::Native::Guarded;

void LogCall(const std::string& text) { Engine::Platform::Native::LibraryConfiguration::Log(VL_LOG_INFO, text); }

std::string Quoted(const char* text) { return std::string("\"") + (text != nullptr ? text : "") + "\""; }

std::string Given(const void* callback) { return callback != nullptr ? "given" : "none"; }

}  // namespace

extern "C" {

VL_EXPORT void vl_rate_startWithDelegate(int32_t questionLimitPerVersion, double minimumActiveTimePerSession,
                                         int32_t minimumSessionStarts, double minimumDaysInterval,
                                         int32_t minimumPositiveExperiences, const char* title, const char* message,
                                         const char* cancelText, const char* rateText, VlRateFlowCallback willAppear,
                                         VlRateFlowCallback didAppear, VlRateFlowCallback willDisappear,
                                         VlRateFlowCallback didDisappear, VlRatePopupBehaviourCallback popupBehaviour,
                                         int32_t shouldUseIOSNativePopup) {
    Guarded("vl_rate_startWithDelegate", [&] {
        LogCall("rate start: questions per version " + std::to_string(questionLimitPerVersion) + ", active time " +
                std::to_string(minimumActiveTimePerSession) + " s, sessions " + std::to_string(minimumSessionStarts) + ", days " +
                std::to_string(minimumDaysInterval) + ", positive experiences " + std::to_string(minimumPositiveExperiences) +
                ", texts " + Quoted(title) + " " + Quoted(message) + " " + Quoted(cancelText) + " " + Quoted(rateText) +
                ", flow callbacks " + Given(reinterpret_cast<const void*>(willAppear)) + "/" +
                Given(reinterpret_cast<const void*>(didAppear)) + "/" + Given(reinterpret_cast<const void*>(willDisappear)) + "/" +
                Given(reinterpret_cast<const void*>(didDisappear)) + ", own prompt " +
                Given(reinterpret_cast<const void*>(popupBehaviour)) + ", iOS prompt " + std::to_string(shouldUseIOSNativePopup));
    });
}

VL_EXPORT int32_t vl_rate_canShowRatePopup(void) {
    return Guarded("vl_rate_canShowRatePopup", 0, [] {
        LogCall("rate: can show? no, not on the desktop");
        return 0;
    });
}

VL_EXPORT int32_t vl_rate_showRatePopup(void) {
    return Guarded("vl_rate_showRatePopup", 0, [] {
        LogCall("rate: show asked; no prompt on the desktop");
        return 0;
    });
}

VL_EXPORT int32_t vl_rate_showRatePopupWithId(const char* identifier) {
    return Guarded("vl_rate_showRatePopupWithId", 0, [&] {
        LogCall("rate: show " + Quoted(identifier) + " asked; no prompt on the desktop");
        return 0;
    });
}

VL_EXPORT void vl_rate_disable(void) {
    Guarded("vl_rate_disable", [] { LogCall("rate: disabled"); });
}

VL_EXPORT void vl_rate_enable(void) {
    Guarded("vl_rate_enable", [] { LogCall("rate: enabled"); });
}

VL_EXPORT void vl_rate_experienceCompleted(void) {
    Guarded("vl_rate_experienceCompleted", [] { LogCall("rate: positive experience"); });
}

VL_EXPORT int32_t vl_rate_requestIgnoreAppOnBackgroundOnce(void) {
    return Guarded("vl_rate_requestIgnoreAppOnBackgroundOnce", 0, [] {
        LogCall("rate: ignore the next background asked");
        return 0;
    });
}

VL_EXPORT void vl_rate_setLogsEnabled(int32_t enabled) {
    Guarded("vl_rate_setLogsEnabled", [&] { LogCall("rate: logs " + std::string(enabled != 0 ? "on" : "off")); });
}

}  // extern "C"
