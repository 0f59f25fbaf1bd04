#pragma once

#include <memory>

#include "engine/render/IRenderDevice.h"

struct SDL_Renderer;

namespace Engine {

class SdlFrameDrawer;

// A render device over an SDL renderer owned by someone else (the window): draws each frame
// and presents it. Main thread only.
class SdlRenderDevice final : public IRenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    Vector2Int OutputSize() const override;
    void Present(const RenderFrame& frame) override;
    // The window shows what was presented until the next present (an expose or resize asks the
    // render system for a redraw).
    bool KeepsLastPicture() const override { return true; }

private:
    SDL_Renderer* renderer;
    std::unique_ptr<SdlFrameDrawer> drawer;
};

}  // namespace Engine
