#include "shell/init/Initializer.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/events/PointerInputModule.h"

namespace Velmora::BlockGame {

namespace {

struct InitializerState {
    explicit InitializerState(Engine::Runtime&) {}

    Engine::Ref<Initializer> initializer;
    Engine::Ref<Engine::Object> hostObject;
    std::shared_ptr<ProjectInitSettings> initSettings;
};

InitializerState& State() { return Engine::Runtime::Current().GetService<InitializerState>(); }

}  // namespace

void Initializer::Awake() {
    InitializerState& state = State();
    if (state.initializer) return;
    state.initializer = this;
    state.initSettings = initSettings;
    state.hostObject = &GetObject();
    manualActivation = false;
    if (Engine::EventSystem* system = eventSystem.Get()) {
        Engine::Object& systemObject = system->GetObject();
        if (systemObject.GetComponent<Engine::PointerInputModule>() == nullptr) systemObject.AddComponent<Engine::PointerInputModule>();
    } else {
        Engine::Log::Error("[Initializer] No UI event system is linked: no button of any scene can be clicked");
    }
    GetObject().KeepAcrossSceneLoads();
    if (initSettings) initSettings->Init();
}

Engine::Object* Initializer::HostObject() { return State().hostObject.Get(); }

Engine::Transform* Initializer::Transform() {
    Engine::Object* host = HostObject();
    return host != nullptr ? &host->GetTransform() : nullptr;
}

const ProjectInitSettings* Initializer::InitSettings() { return State().initSettings.get(); }

}  // namespace Velmora::BlockGame
