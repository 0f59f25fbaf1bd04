#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "shell/init/ProjectInitSettings.h"

namespace Velmora::BlockGame {

// The shell's start-up component in the first scene. It wakes before the other components of
// its scene and, once per process (per running engine), keeps its object across scene loads
// and runs the modules of its ProjectInitSettings; a later Initializer stays inert. Main thread.
class Initializer final : public Engine::Component {
public:
    static constexpr int Order = -999;

    explicit Initializer(std::shared_ptr<ProjectInitSettings> initSettings_) : initSettings(std::move(initSettings_)) {}

    // The scene's UI event system, set with the scene; start-up makes sure it carries the
    // pointer-input module, so buttons and pointer triggers receive clicks.
    Engine::Ref<Engine::EventSystem> eventSystem;

    int ExecutionOrder() const override { return Order; }
    void Awake() override;

    // The object of the running Initializer, parent of what modules create; null before start-up.
    static Engine::Object* HostObject();
    static Engine::Transform* Transform();
    // The settings in use, or null before start-up.
    static const ProjectInitSettings* InitSettings();

    // Marks the start-up as driven by hand; nothing reads the flag.
    void EnableManualActivation() { manualActivation = true; }
    bool ManualActivation() const { return manualActivation; }

private:
    std::shared_ptr<ProjectInitSettings> initSettings;
    bool manualActivation = false;
};

}  // namespace Velmora::BlockGame
