#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Bootstrap {

// The boot scene's dependency-injection container: when its object wakes (after the start-up
// component has run the start-up modules) it runs its installers in their authored order and
// makes the eager singles. It lives as long as the boot scene, that is for the whole run. A
// binding that cannot be made is logged as an error and leaves the boot to say what is missing.
// Main thread.
class SceneContext final : public Engine::Component {
public:
    static constexpr int Order = -500;

    // Authored with the scene, in order.
    std::vector<std::shared_ptr<Engine::IInstaller>> installers;

    int ExecutionOrder() const override { return Order; }
    void Awake() override;

    const std::shared_ptr<Engine::DiContainer>& Container() const { return container; }
    bool Installed() const { return installed; }

private:
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
    bool installed = false;
};

}  // namespace Velmora::Bootstrap
