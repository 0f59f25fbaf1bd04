#include "appflow/bootstrap/GameInstaller.h"

#include <stdexcept>

#include "appflow/bootstrap/BootstrapState.h"
#include "appflow/mainmenu/MainMenuState.h"
#include "appflow/statesmanager/QVStatesContainerInstantiator.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/core/Object.h"

namespace Velmora::Bootstrap {

using StatesManager::QVStatesCachingMode;

void GameInstaller::InstallBindings(Engine::DiContainer& target) {
    if (&target != container.get()) throw std::logic_error("GameInstaller: installing into a container it was not made for.");

    auto instantiator = std::make_shared<StatesManager::QVStatesContainerInstantiator>(container);
    auto setup = std::make_shared<StatesManager::QVStatesContainerManagerSetup>(container);
    setup->RegisterState<BootstrapState>(true, QVStatesCachingMode::DiscardInstanceAfterExit);
    const std::type_index afterBoot = middleStates ? middleStates(*setup) : std::type_index(typeid(MainMenu::MainMenuState));
    setup->RegisterState<MainMenu::MainMenuState>(false, QVStatesCachingMode::DiscardInstanceAfterExit);
    container->BindInstance(std::make_shared<BootstrapNextState>(BootstrapNextState{afterBoot}));

    Engine::Object& host = Engine::Object::Create(StatesManagerObjectName);
    auto& statesManager = host.AddComponent<StatesManager::QVStatesManager>();
    statesManager.Initialize(instantiator, setup);
    host.KeepAcrossSceneLoads();
    container->BindSceneObject<StatesManager::QVStatesManager>(statesManager);

    if (SDKEnvironmentRouter* router = sdkEnvironmentRouter.Get()) {
        container->BindSceneObject<SDKEnvironmentRouter>(*router);
    } else {
        throw std::logic_error("GameInstaller: the scene's SDKEnvironmentRouter is not set.");
    }
}

}  // namespace Velmora::Bootstrap
