/*
 * Runs the consent start-up each time the state machine enters the boot state. The constructor
 * subscribes a handler under a key made from this object and method, and the destructor removes it
 * with an equal key. The handler works through the shared GdprManager, which this object keeps
 * alive.
 */
#include "appflow/privacy/GdprSessionListener.h"

#include "appflow/privacy/DeviceIdentifier.h"
#include "foundation/logging/Debug.h"

namespace Velmora::Privacy {

GdprSessionListener::GdprSessionListener(std::shared_ptr<UserPrivacy::GdprManager> gdprManager_, StatesManager::QVStatesManager& statesManager_,
                                         std::type_index bootstrapState_)
    : statesManager(statesManager_), bootstrapState(bootstrapState_), gdprManager(std::move(gdprManager_)) {
    // The lambda captures this, so the subscription must not outlive the listener.
    statesManager_.AddEnterEventListener(bootstrapState,
                                        [this](const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* const& manager) {
                                            OnBootstrapStateEnter(args, manager);
                                        },
                                        Engine::SubscriberKey::ForMethod(this, &GdprSessionListener::OnBootstrapStateEnter));
}

GdprSessionListener::~GdprSessionListener() {
    // The state type and the key must both match those used in the constructor, or the handler
    // would stay subscribed.
    if (statesManager) statesManager->RemoveEnterEventListener(bootstrapState, Engine::SubscriberKey::ForMethod(this, &GdprSessionListener::OnBootstrapStateEnter));
}

void GdprSessionListener::OnBootstrapStateEnter(const StatesManager::StateEventArgs&, StatesManager::QVStatesManager*) {
    gdprManager->IabConsentManager->Setup();
    gdprManager->SetupGdpr(DeviceIdentifier::Get(), "", true);
    UserPrivacy::GdprManager::AcceptPrivacyPolicy();
}

}  // namespace Velmora::Privacy
