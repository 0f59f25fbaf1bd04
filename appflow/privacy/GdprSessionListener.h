#pragma once

#include <memory>
#include <typeindex>

#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"

namespace Velmora::Privacy {

// Starts the consent flow's work when the boot state is entered: the certified form's preload,
// the serverless consent service with the device's identifier as user, and the acceptance of
// the privacy policy. The boot state's type is given by the boot installer.
class GdprSessionListener {
public:
    GdprSessionListener(std::shared_ptr<UserPrivacy::GdprManager> gdprManager, StatesManager::QVStatesManager& statesManager,
                        std::type_index bootstrapState);

    void OnBootstrapStateEnter(const StatesManager::StateEventArgs& args, StatesManager::QVStatesManager* manager);

    ~GdprSessionListener();

private:
    Engine::Ref<StatesManager::QVStatesManager> statesManager;
    std::type_index bootstrapState;
    std::shared_ptr<UserPrivacy::GdprManager> gdprManager;
};

}  // namespace Velmora::Privacy
