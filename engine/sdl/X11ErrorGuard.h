#pragma once

struct SDL_Window;

namespace Engine {

// Keeps X protocol errors from ending the program. Xlib's own handler exits with code 1 on the
// first error, which is what happens when the window manager destroys the window while a frame
// is still being drawn to it. Installed for SDL's "x11" video driver, this handler logs the
// first error and, when the failed request named a window or drawable that is gone, marks the
// window as lost so that the event pump turns it into an ordinary quit. Main thread.
class X11ErrorGuard {
public:
    X11ErrorGuard() = delete;

    // Installs the handler when the window is an X11 one; does nothing otherwise.
    static void Install(SDL_Window* window);
    // Takes in the errors of every request sent so far, through this handler: called before SDL
    // closes the display, after it has put Xlib's exiting handler back.
    static void Drain();
    // True once after the window was found gone.
    static bool TakeWindowLost();
};

}  // namespace Engine
