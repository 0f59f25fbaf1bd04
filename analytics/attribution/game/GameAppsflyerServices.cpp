/*
 * Answers the attribution manager by reading the game's objects anew on each call and keeping no
 * copy of an answer, so the manager can poll it while waiting. A missing GdprManager or router
 * gives the answer that holds back: an error, not certified, not production.
 */
#include "analytics/attribution/game/GameAppsflyerServices.h"

#include "analytics/client/Quennel.h"
#include "analytics/content/ServerResponse.h"
#include "analytics/game/QuennelEventFactory.h"
#include "appflow/userprivacy/GdprState.h"

namespace Velmora::Appsflyer {

using UserPrivacy::RequestState;

GameAppsflyerServices::GameAppsflyerServices(std::shared_ptr<UserPrivacy::GdprManager> gdprManager_,
                                             Engine::Ref<Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter_)
    : gdprManager(std::move(gdprManager_)), sdkEnvironmentRouter(std::move(sdkEnvironmentRouter_)) {}

std::type_index GameAppsflyerServices::ConsentStateType() const { return typeid(UserPrivacy::GdprState); }

ConsentServiceAnswer GameAppsflyerServices::ConsentAnswer() const {
    // Error, not Waiting: the manager's first wait ends, the popup type then reads as not
    // certified, and the wait for a success goes on, so the client is not started.
    if (!gdprManager) return ConsentServiceAnswer::Error;
    switch (gdprManager->FitchwellServerResponseState()) {
        case RequestState::FinishedWithSuccess: return ConsentServiceAnswer::Success;
        case RequestState::FinishedWithError: return ConsentServiceAnswer::Error;
        // A request not yet made counts as waiting too, so a set-up that begins before it keeps
        // polling.
        case RequestState::NotRequested:
        case RequestState::InProcess: break;
    }
    return ConsentServiceAnswer::Waiting;
}

bool GameAppsflyerServices::IsPopupConsentTypeIabCertified() const { return gdprManager && gdprManager->Consent.IsPopupConsentTypeIabCertified(); }

bool GameAppsflyerServices::IsProductionBuild() const {
    const Bootstrap::SDKEnvironmentRouter* router = sdkEnvironmentRouter.Get();
    return router != nullptr && router->BuildEnvironment == Bootstrap::BuildEnvironment::Production;
}

bool GameAppsflyerServices::IsAnalyticsStarted() const { return Quennel::Singleton::instance().Started(); }

bool GameAppsflyerServices::IsServerResponse(const std::any& argument) const {
    // The pointer form of any_cast gives null for another type where the value form would throw.
    // The held type must match exactly: a shared_ptr to a non-const ServerResponse is not
    // recognised.
    return std::any_cast<std::shared_ptr<const ServerResponse>>(&argument) != nullptr;
}

void GameAppsflyerServices::ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId,
                                                 const std::optional<std::string>& campaign, const std::string& network) {
    Stonewake::QuennelEventFactory::ReportUaTrackerEvent(adGroup, adId, campaign, network);
}

}  // namespace Velmora::Appsflyer
