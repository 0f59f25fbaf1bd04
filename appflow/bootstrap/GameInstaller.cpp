/*
 * Wires the application's state machine and privacy hooks into the boot scene's container. The
 * states are registered first, then the machine is created on its own object, initialized with
 * them and bound, because the privacy factories resolve it from the container. Those factories
 * only run once installation is over, so they may ask for things that other installers bind.
 */
#include "appflow/bootstrap/GameInstaller.h"

#include <stdexcept>

#include "appflow/bootstrap/BootstrapState.h"
#include "appflow/mainmenu/MainMenuState.h"
#include "appflow/privacy/AccountDeletionStatesListener.h"
#include "appflow/privacy/GdprSessionListener.h"
#include "appflow/privacy/UserAccountDeletionImplementation.h"
#include "appflow/privacy/UserPrivacyImplementation.h"
#include "appflow/statesmanager/QVStatesContainerInstantiator.h"
#include "appflow/statesmanager/QVStatesContainerManagerSetup.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"
#include "appflow/userprivacy/GdprState.h"
#include "engine/core/Object.h"

namespace Velmora::Bootstrap {

using Engine::DiContainer;
using Engine::DiCreation;
using MainMenu::MainMenuState;
using StatesManager::QVStatesCachingMode;
using StatesManager::QVStatesManager;

void GameInstaller::InstallBindings(DiContainer& target) {
    // Compared by address: the instantiator and the setup below are built on the stored container,
    // so bindings made in another one would be split between the two.
    if (&target != container.get()) throw std::logic_error("GameInstaller: installing into a container it was not made for.");

    auto instantiator = std::make_shared<StatesManager::QVStatesContainerInstantiator>(container);
    auto setup = std::make_shared<StatesManager::QVStatesContainerManagerSetup>(container);
    // The flag is true for the boot state alone, which makes it the state the machine starts with.
    setup->RegisterState<BootstrapState>(true, QVStatesCachingMode::DiscardInstanceAfterExit);
    setup->RegisterState<UserPrivacy::GdprState>(false, QVStatesCachingMode::DiscardInstanceAfterExit);
    setup->RegisterState<MainMenuState>(false, QVStatesCachingMode::DiscardInstanceAfterExit);

    Engine::Object& host = Engine::Object::Create(StatesManagerObjectName);
    auto& statesManager = host.AddComponent<QVStatesManager>();
    statesManager.Initialize(instantiator, setup);
    // Content scenes come and go while the machine has to stay, since the bound reference and the
    // privacy hooks go on using it.
    host.KeepAcrossSceneLoads();
    container->BindSceneObject<QVStatesManager>(statesManager);

    BindPrivacy();

    // A missing router stops the installation with an exception, after the bindings above have
    // already been made. SceneContext::Awake catches it, logs it and leaves installed false.
    if (SDKEnvironmentRouter* router = sdkEnvironmentRouter.Get()) {
        container->BindSceneObject<SDKEnvironmentRouter>(*router);
    } else {
        throw std::logic_error("GameInstaller: the scene's SDKEnvironmentRouter is not set.");
    }
}

void GameInstaller::BindPrivacy() {
    // GdprManager is not bound in this installer, so it is resolved inside the factory rather than
    // here. Eager creation makes the listener without anyone asking for it.
    container->BindSingle<Privacy::GdprSessionListener>(
        [](DiContainer& c) {
            return std::make_shared<Privacy::GdprSessionListener>(c.Resolve<UserPrivacy::GdprManager>(), *c.ResolveSceneObject<QVStatesManager>(),
                                                                  typeid(BootstrapState));
        },
        DiCreation::Eager);
    container->BindSingle<Privacy::AccountDeletionStatesListener>(
        [](DiContainer& c) {
            // This listener is made empty and gets its dependencies through Construct, so it must
            // not be returned before that call.
            auto listener = std::make_shared<Privacy::AccountDeletionStatesListener>();
            listener->Construct(c.Resolve<UserPrivacy::GdprManager>(), *c.ResolveSceneObject<QVStatesManager>(), typeid(BootstrapState),
                                typeid(MainMenuState));
            return listener;
        },
        DiCreation::Eager);
    container->BindSingle<UserPrivacy::IUserPrivacyImplementation>(
        [](DiContainer& c) {
            // Receives the resolved reference itself, whereas the two listeners above are given
            // the object it points to.
            return std::make_shared<Privacy::UserPrivacyImplementation>(c.ResolveSceneObject<QVStatesManager>(), typeid(MainMenuState));
        },
        DiCreation::Eager);
    container->BindSingle<UserPrivacy::IUserAccountDeletionImplementation, Privacy::UserAccountDeletionImplementation>(DiCreation::Eager);
}

}  // namespace Velmora::Bootstrap
