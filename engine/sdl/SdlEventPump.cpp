#include "engine/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/X11ErrorGuard.h"

namespace Engine {

void SdlEventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    // A window the window manager destroyed under us is closed like any other.
    if (X11ErrorGuard::TakeWindowLost()) Application::Quit();
}

void SdlEventPump::SetFocus(bool focused) {
    if (runtime.GetApplicationState().focused != focused) runtime.SetFocus(focused);
}

void SdlEventPump::SetPaused(bool paused) {
    if (runtime.GetApplicationState().paused != paused) runtime.SetPaused(paused);
}

void SdlEventPump::RequestRedraw() {
    // The window lost its picture: the next frame is presented even if nothing moved.
    if (RenderSystem* render = runtime.FindService<RenderSystem>()) render->RequestRedraw();
}

void SdlEventPump::HandleWindowEvent(const SDL_Event& event) {
    if (event.window.windowID != window.WindowId()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            RequestRedraw();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.UpdateScreen();
            RequestRedraw();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: RequestRedraw(); break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        default: break;
    }
}

void SdlEventPump::Handle(const SDL_Event& event) {
    Input& input = runtime.GetInput();
    const Vector2Int drawable = window.DrawableSize();
    auto fingerPoint = [&](const SDL_TouchFingerEvent& finger) {
        return Vector2{finger.x * static_cast<float>(drawable.x), (1.0f - finger.y) * static_cast<float>(drawable.y)};
    };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events below; SDL's mouse copies of them are skipped.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.FeedPointerPosition(window.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.FeedPointerPosition(window.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            input.FeedButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
            // Single touch: a second finger is ignored until the first lifts.
            if (activeFinger) break;
            activeFinger = event.tfinger.fingerId;
            input.FeedPointerPosition(fingerPoint(event.tfinger));
            input.FeedButton(true);
            break;
        case SDL_FINGERMOTION:
            if (activeFinger != event.tfinger.fingerId) break;
            input.FeedPointerPosition(fingerPoint(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (activeFinger != event.tfinger.fingerId) break;
            activeFinger.reset();
            input.FeedPointerPosition(fingerPoint(event.tfinger));
            input.FeedButton(false);
            break;
        default: break;
    }
}

}  // namespace Engine
