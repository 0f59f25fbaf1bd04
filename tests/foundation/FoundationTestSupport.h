#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/startup/StartupHooks.h"
#include "tests/support/HeadlessPlayer.h"

namespace Velmora::Core::Testing {

// A headless player booted with the foundation's start-up hooks, so ThreadDispatcher drains.
class FoundationPlayer : public Stonewake::Testing::HeadlessPlayer {
public:
    explicit FoundationPlayer(Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer) : HeadlessPlayer(platform) {
        RegisterStartupHooks(Runtime());
        Boot();
    }

    // Steps frames until done() holds, for tests in which a worker waits for the main thread.
    // Gives up after a generous bound so that a fault fails the test instead of hanging it.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            StepFrames(1);
            std::this_thread::yield();
        }
        return true;
    }
};

// Records the engine log lines written while it lives; any thread may log.
class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture()
        : id(Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& text) {
              std::lock_guard lock(mutex);
              lines.push_back({level, text});
          })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }
    bool Contains(Engine::LogLevel level, const std::string& part) const {
        std::lock_guard lock(mutex);
        for (const Line& line : lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    mutable std::mutex mutex;
    std::vector<Line> lines;
    Engine::CallbackHandle id;
};

}  // namespace Velmora::Core::Testing
