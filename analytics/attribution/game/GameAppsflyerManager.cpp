/*
 * Ties the shared attribution layer to the game's state machine and services. Entering the consent
 * state starts the shared set-up routine, which comes back here for its consent wait; leaving that
 * state raises the flag that the certified branch of the wait polls. The other overrides pass
 * questions and reports on to the services object, and teardown takes both listeners off again.
 */
#include "analytics/attribution/game/GameAppsflyerManager.h"

#include "analytics/attribution/game/GameAppsflyerServices.h"
#include "appflow/bootstrap/SDKEnvironmentRouter.h"

namespace Velmora::Appsflyer {

using StatesManager::QVStatesManager;
using StatesManager::StateEventArgs;

void GameAppsflyerManager::Inject(Engine::DiContainer& container) {
    Construct(container.ResolveSceneObject<QVStatesManager>(),
              std::make_shared<GameAppsflyerServices>(container.Resolve<UserPrivacy::GdprManager>(),
                                                      container.ResolveSceneObject<Bootstrap::SDKEnvironmentRouter>()));
}

void GameAppsflyerManager::Construct(Engine::Ref<QVStatesManager> stateManager_, std::shared_ptr<IAppsflyerGameServices> services_) {
    stateManager = std::move(stateManager_);
    services = std::move(services_);
    QVStatesManager* machine = stateManager.Get();
    // Without a state machine or services no listener is added, so nothing here starts the set-up.
    if (machine == nullptr || !services) return;
    // The listeners look the manager up through this reference when they are called, so a call
    // that comes after it is gone does nothing.
    Engine::Ref<GameAppsflyerManager> self(this);
    // The key identifies the listener by object and method, since a lambda cannot be compared with
    // another; OnTeardown builds the same keys to remove both listeners.
    machine->AddEnterEventListener(
        services->ConsentStateType(),
        [self](const StateEventArgs& args, QVStatesManager* manager) {
            if (GameAppsflyerManager* alive = self.Get()) alive->OnGDPRStateEnter(args, manager);
        },
        Engine::SubscriberKey::ForMethod(this, &GameAppsflyerManager::OnGDPRStateEnter));
    machine->AddExitEventListener(
        services->ConsentStateType(),
        [self](const StateEventArgs& args, QVStatesManager* manager) {
            if (GameAppsflyerManager* alive = self.Get()) alive->OnGdprStateExit(args, manager);
        },
        Engine::SubscriberKey::ForMethod(this, &GameAppsflyerManager::OnGdprStateExit));
}

void GameAppsflyerManager::OnGDPRStateEnter(const StateEventArgs&, QVStatesManager*) { InitializeInternal(); }

// The flag is never lowered again, so a wait that begins after the exit passes at once.
void GameAppsflyerManager::OnGdprStateExit(const StateEventArgs&, QVStatesManager*) { cmpCompleteFlag = true; }

Engine::Task<void> GameAppsflyerManager::WaitForGDPRConsentEnumerator(Engine::CancellationToken token) {
    // Asked only once the consent service has answered: before that, the popup type is not known.
    co_await Engine::WaitUntil([this] { return services->ConsentAnswer() != ConsentServiceAnswer::Waiting; }, token);
    // This branch looks only at the exit from the consent state, whether the service's answer was
    // a success or an error; the other branch needs a success but no exit.
    if (services->IsPopupConsentTypeIabCertified()) {
        co_await Engine::WaitUntil([this] { return cmpCompleteFlag; }, token);
    } else {
        // A failed answer keeps the client unstarted for this run, as consent was never given.
        co_await Engine::WaitUntil([this] { return services->ConsentAnswer() == ConsentServiceAnswer::Success; }, token);
    }
}

// Reaches the wrapper through CollectTCFDataFromCMP in the shared layer.
bool GameAppsflyerManager::GetUserConsentData() { return services && services->IsPopupConsentTypeIabCertified(); }

bool GameAppsflyerManager::IsInLiveEnvironmentInternal() { return services && services->IsProductionBuild(); }

void GameAppsflyerManager::ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId,
                                                const std::optional<std::string>& campaign, const std::string& network) {
    if (services) services->ReportUaTrackerEvent(adGroup, adId, campaign, network);
}

bool GameAppsflyerManager::IsAnalyticsStarted() { return services && services->IsAnalyticsStarted(); }

bool GameAppsflyerManager::IsServerResponse(const std::any& argument) { return services && services->IsServerResponse(argument); }

void GameAppsflyerManager::OnTeardown() {
    SharedAppsflyerManager::OnTeardown();
    // The services must still be held here, because they name the state type the listeners were
    // added under. A state machine that is already gone needs no removal.
    if (QVStatesManager* machine = stateManager.Get(); machine != nullptr && services) {
        machine->RemoveEnterEventListener(services->ConsentStateType(), Engine::SubscriberKey::ForMethod(this, &GameAppsflyerManager::OnGDPRStateEnter));
        machine->RemoveExitEventListener(services->ConsentStateType(), Engine::SubscriberKey::ForMethod(this, &GameAppsflyerManager::OnGdprStateExit));
    }
}

}  // namespace Velmora::Appsflyer
