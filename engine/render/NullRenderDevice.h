#pragma once

#include <cstddef>

#include "engine/render/IRenderDevice.h"
#include "engine/screen/ScreenInfo.h"

namespace Engine {

// Draws nothing: for headless runs and tests. It still receives every frame's draw list, so
// the engine's own cost is measured in full, and it remembers what the last frame held.
class NullRenderDevice final : public IRenderDevice {
public:
    explicit NullRenderDevice(Vector2Int size_ = {ScreenInfo::DefaultWidth, ScreenInfo::DefaultHeight}) : size(size_) {}

    Vector2Int OutputSize() const override { return size; }
    void Present(const RenderFrame& frame) override {
        ++framesPresented;
        lastCommandCount = frame.drawList.Size();
        lastClearColor = frame.clearColor;
    }

    std::size_t FramesPresented() const { return framesPresented; }
    std::size_t LastCommandCount() const { return lastCommandCount; }
    Color LastClearColor() const { return lastClearColor; }

private:
    Vector2Int size;
    std::size_t framesPresented = 0;
    std::size_t lastCommandCount = 0;
    Color lastClearColor;
};

}  // namespace Engine
