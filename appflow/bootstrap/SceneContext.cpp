#include "appflow/bootstrap/SceneContext.h"

#include <exception>

#include "engine/log/Log.h"

namespace Velmora::Bootstrap {

void SceneContext::Awake() {
    std::vector<Engine::IInstaller*> inOrder;
    inOrder.reserve(installers.size());
    for (const auto& installer : installers) {
        if (installer) inOrder.push_back(installer.get());
    }
    try {
        container->Install(inOrder);
        for (const auto& inject : injections) inject(*container);
        installed = true;
    } catch (const std::exception& error) {
        // Without its bindings the boot cannot start: say so instead of showing an empty screen.
        Engine::Log::Error("[SceneContext] The boot scene's bindings could not be installed: {}", error.what());
    }
}

}  // namespace Velmora::Bootstrap
