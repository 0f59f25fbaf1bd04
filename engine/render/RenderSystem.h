#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/IRenderDevice.h"
#include "engine/events/CallbackHandle.h"

namespace Engine {

class Runtime;

// The frame's drawing, run in FramePhase::Render: for each enabled camera by depth, every
// listed renderer by sorting order, then depth, then enabling order, as screen-space commands;
// then the overlay (UI) passes; then the whole list goes to the device. One per runtime; it
// removes its frame hook when destroyed. Main thread only.
class RenderSystem {
public:
    static constexpr int FrameHookOrder = 0;

    RenderSystem(Runtime& runtime, std::shared_ptr<IRenderDevice> device);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    ~RenderSystem();

    // Builds the frame into list and returns the colour to clear to (engine cost only).
    Color BuildFrame(DrawList& list);
    // Builds the frame and presents it.
    void RenderFrame();

    // Draws the last rendered frame again offscreen (software, no display needed) at the
    // screen's size and writes it as a PNG file; false (logged) when that fails. Call it
    // between frames, before the objects of that frame are destroyed.
    [[nodiscard]] bool SaveLastFrame(const std::filesystem::path& path) const;

    const DrawList& LastFrame() const { return frame; }
    IRenderDevice& Device() { return *device; }

private:
    Runtime& runtime;
    std::shared_ptr<IRenderDevice> device;
    CallbackHandle hook;
    struct SortEntry;

    DrawList frame;
    Color frameClear = Color::Black();
    // Kept between frames so its memory is reused.
    std::vector<SortEntry> sorted;
};

}  // namespace Engine
