#include "engine/sdl/X11ErrorGuard.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/log/Log.h"

#ifdef STONEWAKE_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace Engine {

namespace {

std::atomic<bool> windowLost{false};
std::atomic<bool> reported{false};
#ifdef STONEWAKE_HAVE_X11
Display* guardedDisplay = nullptr;
#endif

#ifdef STONEWAKE_HAVE_X11
int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) windowLost.store(true);
    if (!reported.exchange(true)) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text - 1);
        Log::Warning("[Window] X error ignored: {} (request {}.{}, resource 0x{:x})", text, static_cast<int>(error->request_code),
                     static_cast<int>(error->minor_code), static_cast<unsigned long>(error->resourceid));
    }
    return 0;
}
#endif

}  // namespace

void X11ErrorGuard::Install(SDL_Window* window) {
#ifdef STONEWAKE_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    guardedDisplay = info.info.x11.display;
    XSetErrorHandler(&OnXError);
#else
    (void)window;
#endif
}

void X11ErrorGuard::Drain() {
#ifdef STONEWAKE_HAVE_X11
    if (guardedDisplay == nullptr) return;
    XSetErrorHandler(&OnXError);
    XSync(guardedDisplay, False);
    guardedDisplay = nullptr;
#endif
}

bool X11ErrorGuard::TakeWindowLost() { return windowLost.exchange(false); }

}  // namespace Engine
