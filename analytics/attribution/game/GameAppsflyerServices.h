#pragma once

#include <memory>

#include "analytics/attribution/game/IAppsflyerGameServices.h"
#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "appflow/userprivacy/GdprManager.h"
#include "engine/core/Ref.h"

namespace Velmora::Appsflyer {

// The game's answers to its attribution manager: the consent state is GdprState, the consent
// service's answer and popup type come from the GdprManager, the build is live when the scene's
// router says Production, analytics is the process's Quennel client and its published reply,
// and user-acquisition reports go to the game's analytics event factory. Main thread.
class GameAppsflyerServices final : public IAppsflyerGameServices {
public:
    GameAppsflyerServices(std::shared_ptr<UserPrivacy::GdprManager> gdprManager, Engine::Ref<Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter);

    std::type_index ConsentStateType() const override;
    ConsentServiceAnswer ConsentAnswer() const override;
    bool IsPopupConsentTypeIabCertified() const override;
    bool IsProductionBuild() const override;
    bool IsAnalyticsStarted() const override;
    bool IsServerResponse(const std::any& argument) const override;
    void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId, const std::optional<std::string>& campaign,
                              const std::string& network) override;

private:
    std::shared_ptr<UserPrivacy::GdprManager> gdprManager;
    Engine::Ref<Bootstrap::SDKEnvironmentRouter> sdkEnvironmentRouter;
};

}  // namespace Velmora::Appsflyer
