#pragma once

#include <memory>

#include "appflow/bootstrap/SDKEnvironmentRouter.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Bootstrap {

// The game's bindings in the boot scene's container: the application state machine on the
// persistent object "MainStatesManager" with the game's three states (the boot state first, the
// consent state, the main menu state; each made anew on every entry), the queued transition to
// the boot state, the game's privacy hooks and listeners (made once the installers have run, so
// the listeners subscribe before the first state is entered), and the scene's
// SDKEnvironmentRouter. The privacy library's installer binds the GdprManager the hooks serve.
// Main thread, while the container installs.
class GameInstaller final : public Engine::IInstaller {
public:
    static constexpr const char* StatesManagerObjectName = "MainStatesManager";

    // The container it installs into: the states' setup and instantiator keep it.
    explicit GameInstaller(std::shared_ptr<Engine::DiContainer> container_) : container(std::move(container_)) {}

    // Authored with the scene.
    Engine::Ref<SDKEnvironmentRouter> sdkEnvironmentRouter;

    // Throws std::logic_error when asked to install into another container than its own.
    void InstallBindings(Engine::DiContainer& target) override;

private:
    void BindPrivacy();

    std::shared_ptr<Engine::DiContainer> container;
};

}  // namespace Velmora::Bootstrap
