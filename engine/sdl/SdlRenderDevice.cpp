#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include "engine/sdl/SdlFrameDrawer.h"

namespace Engine {

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer_) : renderer(renderer_), drawer(std::make_unique<SdlFrameDrawer>(renderer_)) {}

SdlRenderDevice::~SdlRenderDevice() = default;

Vector2Int SdlRenderDevice::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

void SdlRenderDevice::Present(const RenderFrame& frame) {
    drawer->Draw(frame, OutputSize().y);
    SDL_RenderPresent(renderer);
}

}  // namespace Engine
