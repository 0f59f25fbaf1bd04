#pragma once

#include <filesystem>
#include <string>

#include "engine/events/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer = 0, Android = 1 };

// Facts about the running application (main thread unless noted).
class Application {
public:
    static constexpr int NeverSleep = -1;

    static RuntimePlatform Platform();
    static bool IsMobilePlatform() { return Platform() == RuntimePlatform::Android; }
    // The persistent data folder; readable from any thread once the runtime exists.
    static const std::filesystem::path& PersistentDataPath();
    // The authored content folder the runtime was given; empty when none was.
    static const std::filesystem::path& ContentPath();
    static bool IsPlaying();
    static bool IsQuitting();
    static bool IsFocused();
    static const std::string& Version();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    // Whether the player keeps running while it has no focus (the game clock then ignores focus).
    static bool RunInBackground();
    static void SetRunInBackground(bool value);

    // Asks the player to quit after the current frame; a non-zero code reports a failure.
    static void Quit(int exitCode = 0);
    // Raised once, after the components' quit hooks, when the application quits.
    static Event<>& Quitting();
};

// The state behind Application, owned by the runtime.
struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::filesystem::path persistentDataPath;
    std::filesystem::path contentPath;
    std::string version = "1.0.0";
    bool playing = false;
    bool quitting = false;
    bool quitRequested = false;
    int exitCode = 0;
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
    int sleepTimeout = 0;
    bool multiTouchEnabled = true;
    bool runInBackground = false;
    Event<> quittingEvent;
};

}  // namespace Engine
