#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

class Runtime;
class SdlWindow;

// Turns SDL's events into the engine's: the mouse and the first finger of a touch feed "Point"
// and "Click"; focus changes feed Runtime::SetFocus, minimising and restoring SetPaused; closing
// the window asks the application to quit; showing, exposing, restoring or resizing it asks the
// render system to present the next frame even if it is unchanged. Main thread only, called once per frame before the
// runtime steps.
class SdlEventPump {
public:
    SdlEventPump(Runtime& runtime_, SdlWindow& window_) : runtime(runtime_), window(window_) {}

    // Handles every pending event.
    void Poll();
    // One event (tests feed synthetic ones).
    void Handle(const SDL_Event& event);

private:
    void HandleWindowEvent(const SDL_Event& event);
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void RequestRedraw();

    Runtime& runtime;
    SdlWindow& window;
    std::optional<int64_t> activeFinger;
};

}  // namespace Engine
