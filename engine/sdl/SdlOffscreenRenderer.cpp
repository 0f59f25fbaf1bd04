#include "engine/sdl/SdlOffscreenRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/sdl/SdlFrameDrawer.h"

namespace Engine {

SdlOffscreenRenderer::SdlOffscreenRenderer(Vector2Int size_) : size{std::max(1, size_.x), std::max(1, size_.y)} {
    surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        const std::string reason = SDL_GetError();
        if (surface != nullptr) SDL_FreeSurface(surface);
        throw std::runtime_error("Offscreen renderer could not be created: " + reason);
    }
    drawer = std::make_unique<SdlFrameDrawer>(renderer);
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void SdlOffscreenRenderer::Draw(const RenderFrame& frame) {
    drawer->Draw(frame, size.y);
    SDL_RenderFlush(renderer);
}

Color32 SdlOffscreenRenderer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return {};
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(size.y - 1 - y) * surface->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SdlOffscreenRenderer::WritePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(surface, path.string().c_str()) != 0) {
        Log::Error("[Renderer] cannot write screenshot '{}': {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

bool SdlOffscreenRenderer::SavePng(const RenderFrame& frame, Vector2Int size, const std::filesystem::path& path) {
    bool written = false;
    Guarded(
        [&] {
            SdlOffscreenRenderer offscreen(size);
            IRenderDevice& device = offscreen;
            device.Present(frame);
            written = offscreen.WritePng(path);
        },
        [&](std::string_view what) { Log::Error("[Renderer] screenshot '{}' failed: {}", path.string(), what); });
    return written;
}

}  // namespace Engine
