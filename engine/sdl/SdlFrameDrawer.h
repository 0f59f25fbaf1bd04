#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/RenderFrame.h"
#include "engine/sdl/SdlTextureCache.h"

namespace Engine {

// Draws a frame's commands with an SDL renderer: clears, then batches runs of commands that
// share a texture and clip into single geometry calls. Turns our screen space (y up from the
// lower-left corner) into SDL's (y down). Used by the window device and the offscreen one.
class SdlFrameDrawer {
public:
    explicit SdlFrameDrawer(SDL_Renderer* renderer_) : renderer(renderer_), cache(renderer_) {}

    void Draw(const RenderFrame& frame, int outputHeight);
    SdlTextureCache& Cache() { return cache; }

private:
    void Flush();
    // Draws a quad that is an upright rectangle over whole texels with SDL's copy calls, which
    // are much faster than geometry in the software renderer. False for any other quad.
    bool DrawRectangle(const DrawCommand& command, SDL_Texture* texture, float height);

    SDL_Renderer* renderer;
    SdlTextureCache cache;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
};

}  // namespace Engine
