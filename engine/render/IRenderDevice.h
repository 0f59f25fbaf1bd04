#pragma once

#include <filesystem>

#include "engine/math/Vector2Int.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

// Where frames go: a window, an offscreen surface, or nowhere. Main thread only.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    // The drawable size in pixels (what Screen reports).
    virtual Vector2Int OutputSize() const = 0;
    // Draws and shows the frame. Textures are uploaded (again) when their version changed.
    virtual void Present(const RenderFrame& frame) = 0;
    // True when the device goes on showing the last frame it was given until the next Present
    // (a window does), so a frame that looks the same need not be drawn and presented again.
    virtual bool KeepsLastPicture() const { return false; }
};

}  // namespace Engine
