#include "engine/sdl/SdlWindow.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/sdl/X11ErrorGuard.h"

namespace Engine {

SdlWindow::SdlWindow(const std::string& title, Vector2Int size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Window could not be created: ") + SDL_GetError());
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // A display without GPU support (a virtual X server, for one) still gets a picture.
    if (window != nullptr && renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        const std::string reason = SDL_GetError();
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Window could not be created: " + reason);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info("[Window] {} x {} with the '{}' renderer on the '{}' video driver", size.x, size.y, info.name, SDL_GetCurrentVideoDriver());
    device = std::make_shared<SdlRenderDevice>(renderer);
    X11ErrorGuard::Install(window);
    UpdateScreen();
}

SdlWindow::~SdlWindow() {
    device.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    X11ErrorGuard::Drain();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

uint32_t SdlWindow::WindowId() const { return SDL_GetWindowID(window); }

Vector2Int SdlWindow::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

Vector2 SdlWindow::ToScreen(float windowX, float windowY) const {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    const Vector2Int drawable = DrawableSize();
    const float sx = windowW > 0 ? static_cast<float>(drawable.x) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(drawable.y) / static_cast<float>(windowH) : 1.0f;
    return {windowX * sx, static_cast<float>(drawable.y) - windowY * sy};
}

void SdlWindow::UpdateScreen() const {
    ScreenInfo info = Screen::Info();
    const Vector2Int drawable = DrawableSize();
    info.width = drawable.x;
    info.height = drawable.y;
    info.safeArea = {0, 0, static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0.0f;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) info.dpi = dpi;
    SDL_DisplayMode mode{};
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) info.refreshRate = mode.refresh_rate;
    Screen::Set(info);
}

}  // namespace Engine
