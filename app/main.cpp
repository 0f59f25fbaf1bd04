/*
 * Runs the desktop player from its arguments to its exit code. Parsed options decide the data
 * folder, then whether frames go to a window or to the null device, and which scenes are
 * registered before the runtime boots the first one. The loop then polls events, steps the runtime
 * and sleeps until a quit is requested or the frame limit is reached. Shutdown order matters: the
 * screenshot needs the device, the device is detached before the quit, and the exit code is read
 * last.
 */
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/PlayerOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/storage/DataFolder.h"
#include "puzzle/devpanel/DevPanelEnabler.h"
#include "scenes/SceneRegistry.h"

namespace {

// Sleeps off what is left of the frame so the loop keeps to the target frame rate.
void PaceFrame(std::chrono::steady_clock::time_point frameStart, int targetFrameRate) {
    // A target of zero or less falls back to 60, which also avoids dividing by zero. At 60 the
    // budget is 16666 microseconds, so a frame that took 10000 sleeps about 6666. A frame over
    // budget doesn't sleep, and its excess is not taken from the next one.
    const int rate = targetFrameRate > 0 ? targetFrameRate : 60;
    const auto budget = std::chrono::microseconds(1'000'000 / rate);
    const auto spent = std::chrono::steady_clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Stonewake::PlayerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Help is tested before the error, so "--help --bogus" prints the usage and returns 0. With
    // "--bogus --help" parsing stops before it sees the help flag, and the result is 2.
    if (options.showHelp) {
        std::fputs(Stonewake::PlayerOptions::Usage(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "stonewake: %s\n%s", options.error.c_str(), Stonewake::PlayerOptions::Usage());
        return 2;
    }

    // The answer is kept until the log file has been opened, and is reported after that.
    const auto unwritable = Engine::DataFolder::WhyNotWritable(options.dataDir);
    Engine::Log::OpenFile(options.dataDir);
    if (options.dataDirIsTemporary) {
        Engine::Log::Warning("The data folder is \"{}\", in the temporary folder because neither XDG_DATA_HOME nor HOME "
                             "is set: the system may clear it, and the saved progress with it",
                             options.dataDir.string());
    }
    if (unwritable) {
        Engine::Log::Error("The data folder \"{}\" cannot be written ({}): progress will not be kept",
                           options.dataDir.string(), *unwritable);
    }
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath = options.dataDir;
    runtimeOptions.contentPath = options.contentDir;
    // Declared before the window and the event pump, so it is destroyed after both of them.
    Engine::Runtime runtime(runtimeOptions);

    std::unique_ptr<Engine::SdlWindow> window;
    std::shared_ptr<Engine::IRenderDevice> device;
    if (options.headless) {
        device = std::make_shared<Engine::NullRenderDevice>();
    } else {
        try {
            window = std::make_unique<Engine::SdlWindow>("Stonewake");
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "stonewake: %s\n(run with --headless where there is no display)\n", error.what());
            return 1;
        }
        device = window->Device();
        // Without an output the game plays silent; the audio system has said why.
        static_cast<void>(Engine::AudioSystem::Current().OpenOutput());
    }
    Engine::RenderSystem& renderSystem = Engine::RenderSystem::Install(runtime, device);
    // Stays null when headless, and the loop then skips polling. It is destroyed before the window
    // it was given.
    std::unique_ptr<Engine::SdlEventPump> events;
    if (window) events = std::make_unique<Engine::SdlEventPump>(runtime, *window);

    Stonewake::Scenes::SceneOptions sceneOptions;
    // The option counts from 1 and the scenes from 0: --level 1 gives index 0.
    if (options.level) sceneOptions.startLevelIndex = *options.level - 1;
    if (options.devPanel) Velmora::BlockGame::DevPanelEnabler::EnableForThisRun();
    Stonewake::Scenes::RegisterScenes(runtime, sceneOptions);
    runtime.Boot(Stonewake::Scenes::FirstSceneName);

    long frames = 0;
    while (!runtime.QuitRequested()) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (events) events->Poll();
        // Closing the window during this frame's events ends the loop before another frame.
        if (runtime.QuitRequested()) break;
        runtime.Step();
        ++frames;
        // Checked after the step, so --quit-after 3 runs three full frames and leaves without
        // pacing the last.
        if (options.quitAfterFrames && frames >= *options.quitAfterFrames) break;
        // The rate is read again on each pass, so a change made by the game applies from the same
        // frame.
        PaceFrame(frameStart, runtime.GetApplicationState().targetFrameRate);
    }
    bool screenshotFailed = false;
    if (options.screenshotPath) {
        if (renderSystem.SaveLastFrame(*options.screenshotPath))
            Engine::Log::Info("Screenshot written to {}", options.screenshotPath->string());
        else
            screenshotFailed = true;
    }
    // The window's device goes with the window, which ends before the runtime.
    renderSystem.SetDevice(nullptr);
    // Read after the quit hooks: the quit-time save reports a failure through the exit code.
    runtime.Quit();
    const int exitCode = runtime.GetApplicationState().exitCode;
    Engine::Log::Info("Stonewake quit after {} frames", frames);
    // The runtime's own code wins: 3 with a failed screenshot returns 3, while 0 with a failed
    // screenshot returns 1.
    return exitCode != 0 ? exitCode : screenshotFailed ? 1 : 0;
}
