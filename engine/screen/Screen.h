#pragma once

#include "engine/screen/ScreenInfo.h"

namespace Engine {

// The screen the game draws on: set by the render device (or by tests), read by the camera, the
// UI and the game. Headless it is 540 x 960 pixels at 326 dpi with the whole screen safe. The
// facts belong to the current runtime, which starts on those defaults. Main thread only.
class Screen {
public:
    static int Width() { return State().width; }
    static int Height() { return State().height; }
    static float Dpi() { return State().dpi; }
    static Rect SafeArea() { return State().safeArea; }
    static int CurrentRefreshRate() { return State().refreshRate; }
    static const ScreenInfo& Info() { return State(); }

    // A width or height below 1 is raised to 1; the safe area is clipped to the screen.
    static void Set(const ScreenInfo& info);
    // A new size with the whole screen safe, keeping dpi and refresh rate.
    static void SetSize(int width, int height);
    // Back to the headless defaults.
    static void Reset() { State() = ScreenInfo{}; }

private:
    static ScreenInfo& State();
};

}  // namespace Engine
