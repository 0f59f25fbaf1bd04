#include "appflow/statesmanager/QVState.h"

#include <fmt/format.h>

#include "foundation/logging/Debug.h"

namespace Velmora::StatesManager {

std::atomic<int32_t> QVState::id{0};

QVState::QVState(Engine::Ref<QVStatesManager> statesManager_, std::string_view className_)
    : statesManager(std::move(statesManager_)),
      instanceId(id.fetch_add(1)),
      className(className_),
      logPrefix(fmt::format("[{0} (InstanceId: {1})]: ", className_, instanceId)) {}

Engine::Task<void> QVState::OnStateEnter() { co_return; }

Engine::Task<void> QVState::OnStateExit() { co_return; }

// Coroutines: a virtual that throws before returning its task still ends in a faulted task.
Engine::Task<void> QVState::InternalOnStateEnter() { co_await OnStateEnter(); }

Engine::Task<void> QVState::InternalOnStateExit() { co_await OnStateExit(); }

// The facade leaves it out of the shipped build.
void QVState::LogVerbose(std::string_view message) const { Debug::Log(logPrefix + std::string(message)); }

}  // namespace Velmora::StatesManager
