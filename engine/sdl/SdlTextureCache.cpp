#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SdlTextureCache::Get(const Texture& texture) {
    Entry& entry = entries[texture.Id()];
    entry.lastUsedFrame = frame;
    if (entry.failed) return nullptr;
    if (entry.texture == nullptr) {
        entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
        if (entry.texture == nullptr) {
            entry.failed = true;
            Log::Error("[Renderer] cannot create a {}x{} texture '{}': {}", texture.Width(), texture.Height(), texture.name,
                       SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    if (entry.version != texture.Version()) {
        SDL_UpdateTexture(entry.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
        SDL_SetTextureScaleMode(entry.texture, texture.GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        entry.version = texture.Version();
    }
    return entry.texture;
}

void SdlTextureCache::EndFrame(int keepFrames) {
    ++frame;
    // Sweeping once a second is enough to bound the memory of dead textures.
    if (frame % 60 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsedFrame > static_cast<uint64_t>(keepFrames)) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
