#include "appflow/privacy/UserPrivacyImplementation.h"

#include "foundation/logging/Debug.h"

namespace Velmora::Privacy {

UserPrivacyImplementation::UserPrivacyImplementation(Engine::Ref<StatesManager::QVStatesManager> statesManager_, std::type_index mainMenuState_)
    : statesManager(std::move(statesManager_)), mainMenuState(mainMenuState_) {}

// The game has no consent popup: the task it would run completes at once and calls neither.
void UserPrivacyImplementation::ShowGDPRPopup(SimpleCallback, SimpleCallback) {}

void UserPrivacyImplementation::ShowConsentRevokePopup(SimpleCallback, SimpleCallback) {}

void UserPrivacyImplementation::OnGDPRFlowCompleted() {
    if (!statesManager) {
        Debug::LogError("[UserPrivacyImplementation] The state machine is gone: the consent flow cannot move on.");
        return;
    }
    statesManager->TransitionTo(mainMenuState);
}

}  // namespace Velmora::Privacy
