#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "appflow/statesmanager/QVState.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/di/DiContainer.h"

namespace Velmora::Bootstrap {

// The first application state: sets the frame rate, keeps the screen awake, turns multi-touch
// off, starts the battle's process services and queues the state that follows the boot. Its
// construction subscribes the process's handler of unobserved task errors, which logs them (a
// rethrow would end the process). Main thread.
class BootstrapState final : public StatesManager::QVState {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Bootstrap.BootstrapState";
    static constexpr int TargetFrameRate = 60;

    // nextState: the state queued on entry (the consent flow, or the menu where there is none).
    BootstrapState(Engine::Ref<StatesManager::QVStatesManager> statesManager, std::type_index nextState);
    static std::shared_ptr<BootstrapState> Create(Engine::DiContainer& container);

protected:
    Engine::Task<void> OnStateEnter() override;

private:
    std::type_index nextState;
};

// The state the boot state hands over to, bound by the boot installer.
struct BootstrapNextState {
    std::type_index Type;
};

}  // namespace Velmora::Bootstrap
