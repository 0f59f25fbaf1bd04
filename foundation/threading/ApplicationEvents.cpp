#include "foundation/threading/ApplicationEvents.h"

#include <atomic>

#include "engine/core/Application.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::Core {

namespace {

std::atomic<bool>& QuittingFlag() {
    static std::atomic<bool> quitting{false};
    static const bool resetRegistered = (Internal::StaticStateRegistry::Add([] { quitting.store(false); }), true);
    (void)resetRegistered;
    return quitting;
}

}  // namespace

bool ApplicationEvents::IsQuitting() { return QuittingFlag().load(); }

void ApplicationEvents::OnCreated() {
    SingletonBehaviour::OnCreated();
    QuittingFlag().store(false);
    Engine::Application::Quitting().Subscribe(this, &ApplicationEvents::OnEngineQuitting);
}

void ApplicationEvents::OnTeardown() { Engine::Application::Quitting().Unsubscribe(this, &ApplicationEvents::OnEngineQuitting); }

void ApplicationEvents::OnEngineQuitting() { QuittingFlag().store(true); }

void ApplicationEvents::Update() {
    if (Updated.HasSubscribers()) Updated.Raise();
}

void ApplicationEvents::OnApplicationFocus(bool hasFocus) { Focused.Raise(hasFocus); }

void ApplicationEvents::OnApplicationPause(bool paused) {
    if (previousPauseState == paused) return;
    if (Paused.HasSubscribers()) Paused.Raise(paused);
    previousPauseState = paused;
}

void ApplicationEvents::OnQuit() {
    SingletonBehaviour::OnQuit();
    if (Quitting.HasSubscribers()) Quitting.Raise();
}

}  // namespace Velmora::Core
