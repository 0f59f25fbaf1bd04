#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Application.h"
#include "foundation/startup/StartupHooks.h"
#include "tests/support/HeadlessPlayer.h"

namespace Velmora::Testing {

// A headless player with the foundation's start-up hooks (so ThreadDispatcher drains), on the
// desktop or presenting the phone platform.
class AppFlowPlayer : public Stonewake::Testing::HeadlessPlayer {
public:
    explicit AppFlowPlayer(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer) : HeadlessPlayer(platform) {
        Core::RegisterStartupHooks(Runtime());
        Boot();
    }

    // Steps frames (without moving the clock unless told) until done() holds, for work on other
    // threads; gives up after a generous bound so that a fault fails the test instead of hanging it.
    bool StepUntil(const std::function<bool()>& done, double frameSeconds = 0.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            StepFrames(1, frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace Velmora::Testing
