/*
 * Ties the account-deletion checks to two entry events of the state machine. Construct stores the
 * manager and both state types, then subscribes; the destructor uses the same types and method
 * keys to unsubscribe. Entering the boot state runs the clean-up directly, while entering the main
 * menu starts a coroutine whose result decides whether later entries ask again.
 */
#include "appflow/privacy/AccountDeletionStatesListener.h"

namespace Velmora::Privacy {

void AccountDeletionStatesListener::Construct(std::shared_ptr<UserPrivacy::GdprManager> gdprManager_, StatesManager::QVStatesManager& statesManager,
                                              std::type_index bootstrapState_, std::type_index mainMenuState_) {
    bootstrapState = bootstrapState_;
    mainMenuState = mainMenuState_;
    gdprManager = std::move(gdprManager_);
    this->statesManager = &statesManager;
    using StatesManager::QVStatesManager;
    using StatesManager::StateEventArgs;
    // The fields are filled before this point because the handlers read gdprManager. The key names
    // the object and method, as a lambda cannot be compared when it has to be found again for
    // removal.
    statesManager.AddEnterEventListener(mainMenuState_, [this](const StateEventArgs& args, QVStatesManager* const& manager) { OnEnterMainMenu(args, manager); },
                                        Engine::SubscriberKey::ForMethod(this, &AccountDeletionStatesListener::OnEnterMainMenu));
    statesManager.AddEnterEventListener(bootstrapState_, [this](const StateEventArgs& args, QVStatesManager* const& manager) { OnEnterBootstrap(args, manager); },
                                        Engine::SubscriberKey::ForMethod(this, &AccountDeletionStatesListener::OnEnterBootstrap));
}

AccountDeletionStatesListener::~AccountDeletionStatesListener() {
    // Null when Construct never ran; the two optionals are then empty as well and must not be
    // dereferenced.
    if (!statesManager) return;
    statesManager->RemoveEnterEventListener(*mainMenuState, Engine::SubscriberKey::ForMethod(this, &AccountDeletionStatesListener::OnEnterMainMenu));
    statesManager->RemoveEnterEventListener(*bootstrapState, Engine::SubscriberKey::ForMethod(this, &AccountDeletionStatesListener::OnEnterBootstrap));
}

void AccountDeletionStatesListener::OnEnterBootstrap(const StatesManager::StateEventArgs&, StatesManager::QVStatesManager*) {
    gdprManager->AccountDeletion->CleanLocalUserIfAccountDeletionDeadlineSurpassed();
}

void AccountDeletionStatesListener::OnEnterMainMenu(const StatesManager::StateEventArgs&, StatesManager::QVStatesManager*) {
    ShowWarningOnce().Forget();
}

Engine::Task<void> AccountDeletionStatesListener::ShowWarningOnce() {
    if (hasShownDeletionWarning) co_return;
    const std::shared_ptr<UserPrivacy::GdprManager> manager = gdprManager;
    // A false result leaves the flag clear, so the next menu entry tries again; a true one makes
    // later calls return at once.
    hasShownDeletionWarning = co_await manager->AccountDeletion->ShowAccountDeletionWarningPopupIfScheduled();
}

}  // namespace Velmora::Privacy
