#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Bootstrap {

// The boot scene's dependency-injection container: when its object wakes (after the start-up
// component has run the start-up modules) it runs its installers in their authored order, makes
// the eager singles and then injects the scene components given to it. It lives as long as the boot scene, that is for the whole run. A
// binding that cannot be made is logged as an error and leaves the boot to say what is missing.
// Main thread.
class SceneContext final : public Engine::Component {
public:
    static constexpr int Order = -500;

    // Authored with the scene, in order.
    std::vector<std::shared_ptr<Engine::IInstaller>> installers;

    // A scene component that the container injects (its Inject) once it has installed, in the
    // order they were given; one destroyed by then is skipped.
    template <class T>
    void InjectAfterInstall(T& component) {
        Engine::Ref<T> target(&component);
        injections.push_back([target](Engine::DiContainer& into) {
            if (T* alive = target.Get()) into.InjectInto(*alive);
        });
    }

    int ExecutionOrder() const override { return Order; }
    void Awake() override;

    const std::shared_ptr<Engine::DiContainer>& Container() const { return container; }
    bool Installed() const { return installed; }

private:
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
    std::vector<std::function<void(Engine::DiContainer&)>> injections;
    bool installed = false;
};

}  // namespace Velmora::Bootstrap
