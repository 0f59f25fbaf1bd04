#pragma once

#include <memory>
#include <string_view>

#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/di/DiContainer.h"

namespace Velmora::Bootstrap {

// The first application state: sets the frame rate, keeps the screen awake, turns multi-touch
// off and queues the consent state (the battle's process services are started with the boot
// scene, before the first state). Its construction subscribes the process's handler of
// unobserved task errors, which logs them (a rethrow would end the process). Main thread.
class BootstrapState final : public StatesManager::QVState {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Bootstrap.BootstrapState";
    static constexpr int TargetFrameRate = 60;

    explicit BootstrapState(Engine::Ref<StatesManager::QVStatesManager> statesManager);
    static std::shared_ptr<BootstrapState> Create(Engine::DiContainer& container);

protected:
    Engine::Task<void> OnStateEnter() override;
};

}  // namespace Velmora::Bootstrap
