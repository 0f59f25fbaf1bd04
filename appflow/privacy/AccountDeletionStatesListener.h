#pragma once

#include <memory>
#include <optional>
#include <typeindex>

#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"

namespace Velmora::Privacy {

// Runs the account-deletion checks: the clean-up of a past deadline when the boot state is
// entered, and the warning of a pending deletion on every entry of the main menu state until one
// was shown. The two state types are given by the boot installer.
class AccountDeletionStatesListener {
public:
    void Construct(std::shared_ptr<UserPrivacy::GdprManager> gdprManager, StatesManager::QVStatesManager& statesManager,
                   std::type_index bootstrapState, std::type_index mainMenuState);

    void OnEnterBootstrap(const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* manager);
    void OnEnterMainMenu(const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* manager);

    bool HasShownDeletionWarning() const { return hasShownDeletionWarning; }

    ~AccountDeletionStatesListener();

private:
    Engine::Ref<StatesManager::QVStatesManager> statesManager;
    std::optional<std::type_index> bootstrapState;
    std::optional<std::type_index> mainMenuState;
    Engine::Task<void> ShowWarningOnce();

    std::shared_ptr<UserPrivacy::GdprManager> gdprManager;
    bool hasShownDeletionWarning = false;
};

}  // namespace Velmora::Privacy
