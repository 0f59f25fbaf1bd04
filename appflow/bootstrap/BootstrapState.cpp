/*
 * Applies the application-wide display and input settings on entering the first state, then hands
 * over to the consent state through the state machine. Constructing the state also hooks up
 * logging of task errors that nobody observed.
 */
#include "appflow/bootstrap/BootstrapState.h"

#include <exception>

#include "appflow/userprivacy/GdprState.h"
#include "engine/core/Application.h"
#include "engine/events/SubscriberKey.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/logging/Debug.h"

namespace Velmora::Bootstrap {

namespace {

// One handler for the whole process, however many boot states are made.
void OnUnobservedTaskException(std::exception_ptr fault) { Debug::LogException(fault); }
// Only its address is used, as the subscriber key. Every BootstrapState therefore subscribes under
// the same key.
const int unobservedHandlerKey = 0;

}  // namespace

BootstrapState::BootstrapState(Engine::Ref<StatesManager::QVStatesManager> statesManager_)
    : QVState(std::move(statesManager_), "BootstrapState") {
    Engine::TaskScheduler::UnobservedException().Subscribe(Engine::SubscriberKey::Of(&unobservedHandlerKey), OnUnobservedTaskException);
}

std::shared_ptr<BootstrapState> BootstrapState::Create(Engine::DiContainer& container) {
    return std::make_shared<BootstrapState>(container.ResolveSceneObject<StatesManager::QVStatesManager>());
}

Engine::Task<void> BootstrapState::OnStateEnter() {
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
    Engine::Application::SetMultiTouchEnabled(false);
    // The reference can be empty by the time the state is entered. The settings above are applied
    // even then.
    if (!statesManager) {
        Debug::LogError("[BootstrapState] The state machine is gone: the boot cannot go on.");
        co_return;
    }
    statesManager->TransitionTo<UserPrivacy::GdprState>();
    co_return;
}

}  // namespace Velmora::Bootstrap
