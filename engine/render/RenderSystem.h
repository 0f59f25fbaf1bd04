#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderDevice.h"
#include "engine/events/CallbackHandle.h"

namespace Engine {

class Camera;
class RendererRegistry;
class Runtime;

// The frame's drawing, run in FramePhase::Render: for each enabled camera by depth, every
// listed renderer by sorting order, then depth, then enabling order, as screen-space commands;
// then the overlay (UI) passes; then the whole list goes to the device. A frame that looks the
// same as the one last presented (same commands, same texture contents, same clear colour and
// output size) is not presented again to a device that keeps its last picture: a still scene
// costs the building only. One per runtime (a runtime service, made on first use, drawing to a
// null device until it is given one); it removes its frame hook when the runtime ends. Main
// thread only.
class RenderSystem {
public:
    static constexpr int FrameHookOrder = 0;

    explicit RenderSystem(Runtime& runtime);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    ~RenderSystem();

    // The runtime's render system, drawing to output from now on.
    static RenderSystem& Install(Runtime& owner, std::shared_ptr<IRenderDevice> output);

    // Where frames go from now on; null stands for the null device (drawing nowhere).
    void SetDevice(std::shared_ptr<IRenderDevice> value);

    // Builds the frame into list and returns the colour to clear to (engine cost only).
    Color BuildFrame(DrawList& list);
    // Builds the frame and presents it, unless the device still shows the same picture.
    void RenderFrame();
    // The next frame is presented even if it looks the same (the window lost its picture: it
    // was exposed or resized).
    void RequestRedraw() { redrawRequested = true; }

    // Draws the last rendered frame again offscreen (software, no display needed) at the
    // screen's size and writes it as a PNG file; false (logged) when that fails. Call it
    // between frames, before the objects of that frame are destroyed.
    [[nodiscard]] bool SaveLastFrame(const std::filesystem::path& path) const;

    const DrawList& LastFrame() const { return shown; }
    IRenderDevice& Device() { return *device; }

private:
    Runtime& runtime;
    RendererRegistry& renderers;
    std::shared_ptr<IRenderDevice> device;
    CallbackHandle hook;
    struct SortEntry;
    // Which pixels a textured command drew: texture ids are unique for the process and
    // versions grow with each change, so equal stamps mean equal pixels.
    struct TextureStamp {
        uint64_t id;
        uint64_t version;
        bool operator==(const TextureStamp&) const = default;
    };
    static void StampTextures(const DrawList& list, std::vector<TextureStamp>& stamps);
    bool LooksLikeShown(Vector2Int outputSize) const;

    // The frame being built and the one last presented, swapped after each present so their
    // memory is reused.
    DrawList frame;
    DrawList shown;
    Color frameClear = Color::Black();
    Color shownClear = Color::Black();
    std::vector<TextureStamp> frameStamps;
    std::vector<TextureStamp> shownStamps;
    Vector2Int shownSize;
    bool redrawRequested = true;
    // The frame's sort keys in the registry's order, and the renderers in drawing order. The
    // order is kept from frame to frame while the registry holds the same renderers and their
    // keys still sort in it, so a steady scene is not sorted again. Both keep their memory.
    std::vector<uint64_t> keys;
    std::vector<SortEntry> sorted;
    uint64_t sortedVersion = ~uint64_t{0};
    // The frame's cameras by depth, a list kept so the frame allocates nothing.
    std::vector<Camera*> cameras;
};

}  // namespace Engine
