#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/screen/ScreenInfo.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class SdlRenderDevice;

// The desktop window: resizable, portrait 540 x 960 by default, high-DPI aware, with an SDL
// renderer (accelerated when available, software otherwise) and its render device. Keeps
// Screen in step with the drawable size. Main thread only.
class SdlWindow {
public:
    // Throws std::runtime_error("Window could not be created: ...") when there is no display.
    explicit SdlWindow(const std::string& title, Vector2Int size = {ScreenInfo::DefaultWidth, ScreenInfo::DefaultHeight});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    std::shared_ptr<SdlRenderDevice> Device() const { return device; }
    uint32_t WindowId() const;
    // Drawable size in pixels (larger than the window size on high-DPI displays).
    Vector2Int DrawableSize() const;
    // Window coordinates (points, y down) to screen pixels from the lower-left corner.
    Vector2 ToScreen(float windowX, float windowY) const;
    // Re-reads size, dpi and refresh rate into Screen (after a resize or a display change).
    void UpdateScreen() const;

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<SdlRenderDevice> device;
};

}  // namespace Engine
