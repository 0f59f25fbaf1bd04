#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"

namespace Stonewake::Testing {

// A headless engine for one test: a manual clock, the test's own data folder, scenes built
// in code, frames stepped by the test, pointer input injected as the "Point"/"Click" actions.
class HeadlessPlayer {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit HeadlessPlayer(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer);
    ~HeadlessPlayer();

    Engine::Runtime& Runtime() { return *runtime; }
    Engine::ManualClock& Clock() { return *clock; }
    Engine::SceneManager& Scenes() { return runtime->GetSceneManager(); }

    // Registers a scene built by the given code.
    void AddScene(const std::string& name, std::function<void(Engine::Scene&)> builder);
    // Boots into a scene (an empty one named "Test" unless given) so objects can be created at once.
    void Boot(const std::string& firstScene = "");
    // Advances the clock by frameSeconds and runs one frame, count times.
    void StepFrames(int count = 1, double frameSeconds = DefaultFrameSeconds);
    // Steps frames until the given time has passed.
    void StepSeconds(double seconds, double frameSeconds = DefaultFrameSeconds);

    void PointerMove(Engine::Vector2 screenPosition);
    void PointerDown(Engine::Vector2 screenPosition);
    void PointerUp(Engine::Vector2 screenPosition);

private:
    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Stonewake::Testing
