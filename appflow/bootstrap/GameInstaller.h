#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "appflow/statesmanager/QVStatesContainerManagerSetup.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Bootstrap {

// The game's bindings in the boot scene's container: the application state machine on the
// persistent object "MainStatesManager" with the game's states (the boot state first, each
// state made anew on every entry), the queued transition to the boot state, and the scene's
// SDKEnvironmentRouter. Main thread, while the container installs.
class GameInstaller final : public Engine::IInstaller {
public:
    static constexpr const char* StatesManagerObjectName = "MainStatesManager";

    // Registers the states between the boot state and the main menu state (the consent flow)
    // and returns the one the boot state hands over to; without it the boot goes straight to
    // the menu.
    using MiddleStates = std::function<std::type_index(StatesManager::QVStatesContainerManagerSetup&)>;

    // The container it installs into: the states' setup and instantiator keep it.
    explicit GameInstaller(std::shared_ptr<Engine::DiContainer> container_) : container(std::move(container_)) {}

    // Authored with the scene.
    Engine::Ref<SDKEnvironmentRouter> sdkEnvironmentRouter;
    MiddleStates middleStates;

    // Throws std::logic_error when asked to install into another container than its own.
    void InstallBindings(Engine::DiContainer& target) override;

private:
    std::shared_ptr<Engine::DiContainer> container;
};

}  // namespace Velmora::Bootstrap
