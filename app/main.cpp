#include <chrono>
#include <cstdio>
#include <thread>

#include "app/PlayerOptions.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "scenes/SceneRegistry.h"

namespace {

// Sleeps off what is left of the frame so the loop keeps to the target frame rate.
void PaceFrame(std::chrono::steady_clock::time_point frameStart, int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : 60;
    const auto budget = std::chrono::microseconds(1'000'000 / rate);
    const auto spent = std::chrono::steady_clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Stonewake::PlayerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.showHelp) {
        std::fputs(Stonewake::PlayerOptions::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "stonewake: %s\n%s", options.error.c_str(), Stonewake::PlayerOptions::Usage());
        return 2;
    }

    Engine::Log::OpenFile(options.dataDir);
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath = options.dataDir;
    Engine::Runtime runtime(runtimeOptions);
    Stonewake::Scenes::RegisterScenes(runtime);
    runtime.Boot(Stonewake::Scenes::FirstSceneName);

    long frames = 0;
    while (!runtime.QuitRequested()) {
        const auto frameStart = std::chrono::steady_clock::now();
        runtime.Step();
        ++frames;
        if (options.quitAfterFrames && frames >= *options.quitAfterFrames) break;
        PaceFrame(frameStart, runtime.GetApplicationState().targetFrameRate);
    }
    runtime.Quit();
    Engine::Log::Info("Stonewake quit after {} frames", frames);
    return 0;
}
