#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>

namespace Velmora::Appsflyer {

// How far the consent service has got with its answer.
enum class ConsentServiceAnswer { Waiting, Success, Error };

// What the game's attribution manager asks of the app flow, the build and analytics: the
// consent state and the consent service's answer, the build environment, the analytics
// client's start and its reply type, and the user-acquisition report. Main thread, except that
// ConsentAnswer may be read while the consent library answers on its own thread.
class IAppsflyerGameServices {
public:
    virtual ~IAppsflyerGameServices() = default;

    // The application state in which the player answers the consent form.
    virtual std::type_index ConsentStateType() const = 0;
    virtual ConsentServiceAnswer ConsentAnswer() const = 0;
    virtual bool IsPopupConsentTypeIabCertified() const = 0;
    virtual bool IsProductionBuild() const = 0;
    virtual bool IsAnalyticsStarted() const = 0;
    virtual bool IsServerResponse(const std::any& argument) const = 0;
    virtual void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId,
                                      const std::optional<std::string>& campaign, const std::string& network) = 0;
};

}  // namespace Velmora::Appsflyer
