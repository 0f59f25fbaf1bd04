#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "shell/init/ProjectInitSettings.h"

namespace Velmora::BlockGame {

// The shell's start-up component in the first scene. It wakes before the other components of
// its scene and, once per process (per running engine), keeps its object across scene loads
// and runs the modules of its ProjectInitSettings; a later Initializer stays inert. Main thread.
class Initializer final : public Engine::Component {
public:
    static constexpr int Order = -999;

    explicit Initializer(std::shared_ptr<ProjectInitSettings> initSettings_) : initSettings(std::move(initSettings_)) {}

    int ExecutionOrder() const override { return Order; }
    void Awake() override;

    // The object of the running Initializer, parent of what modules create; null before start-up.
    static Engine::Object* HostObject();
    static Engine::Transform* Transform();
    // The settings in use, or null before start-up.
    static const ProjectInitSettings* InitSettings();

private:
    std::shared_ptr<ProjectInitSettings> initSettings;
};

}  // namespace Velmora::BlockGame
