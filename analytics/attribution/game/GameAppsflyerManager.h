#pragma once

#include <memory>

#include "analytics/attribution/game/IAppsflyerGameServices.h"
#include "analytics/attribution/game/SharedAppsflyerManager.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/di/DiContainer.h"

namespace Velmora::Appsflyer {

// The game's attribution manager, a component of the boot scene. Entering the consent state
// starts the set-up, which waits for consent: first for the consent service's answer, then,
// where the answer asks for the certified form, until the consent state is left (the player has
// answered), else for a successful answer. Only then is the attribution client set up and
// started, live in production builds. Main thread.
class GameAppsflyerManager final : public SharedAppsflyerManager<GameAppsflyerManager> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Appsflyer.GameAppsflyerManager";

    // The container's entry: the boot's state machine with the game's services
    // (GameAppsflyerServices over the GdprManager and the scene's router).
    void Inject(Engine::DiContainer& container);
    // Listens to the consent state's enter and exit.
    void Construct(Engine::Ref<StatesManager::QVStatesManager> stateManager, std::shared_ptr<IAppsflyerGameServices> services);

    void OnGDPRStateEnter(const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* manager);
    void OnGdprStateExit(const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* manager);

protected:
    Engine::Task<void> WaitForGDPRConsentEnumerator(Engine::CancellationToken token) override;
    bool GetUserConsentData() override;
    bool IsInLiveEnvironmentInternal() override;
    void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId, const std::optional<std::string>& campaign,
                              const std::string& network) override;
    bool IsAnalyticsStarted() override;
    bool IsServerResponse(const std::any& argument) override;
    void OnTeardown() override;

private:
    Engine::Ref<StatesManager::QVStatesManager> stateManager;
    std::shared_ptr<IAppsflyerGameServices> services;
};

}  // namespace Velmora::Appsflyer
