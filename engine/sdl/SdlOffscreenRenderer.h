#pragma once

#include <filesystem>
#include <memory>

#include "engine/math/Vector2Int.h"
#include "engine/render/Color32.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/RenderFrame.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class SdlFrameDrawer;

// SDL's software renderer drawing into a memory surface: needs no video driver and no display,
// so screenshots and tests work anywhere. A render device whose frames stay in memory until
// they are read or written. Main thread only.
class SdlOffscreenRenderer final : public IRenderDevice {
public:
    // Throws std::runtime_error("Offscreen renderer could not be created: ...") when SDL fails.
    explicit SdlOffscreenRenderer(Vector2Int size);
    SdlOffscreenRenderer(const SdlOffscreenRenderer&) = delete;
    SdlOffscreenRenderer& operator=(const SdlOffscreenRenderer&) = delete;
    ~SdlOffscreenRenderer() override;

    Vector2Int Size() const { return size; }
    Vector2Int OutputSize() const override { return size; }
    // Draws the frame into the surface.
    void Present(const RenderFrame& frame) override { Draw(frame); }
    void Draw(const RenderFrame& frame);
    // Pixel (x, y) from the lower-left corner of the last drawn frame; transparent outside.
    Color32 ReadPixel(int x, int y) const;
    // Writes the last drawn frame; false (logged) on failure.
    [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;

    // Presents one frame on an offscreen device of the given size and writes it to a PNG file.
    [[nodiscard]] static bool SavePng(const RenderFrame& frame, Vector2Int size, const std::filesystem::path& path);

private:
    Vector2Int size;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlFrameDrawer> drawer;
};

}  // namespace Engine
