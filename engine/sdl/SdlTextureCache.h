#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture;

// The GPU (or software) copies of our CPU textures for one SDL renderer, keyed by texture id
// and refreshed when the texture's version changes. Copies not drawn for a while are freed,
// since a texture that died cannot say so. Main thread only.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer_) : renderer(renderer_) {}
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;
    ~SdlTextureCache();

    // The SDL texture for this frame; null when it cannot be created (logged once per texture).
    SDL_Texture* Get(const Texture& texture);
    // Frees copies unused for more than the given number of frames, then starts a new frame.
    void EndFrame(int keepFrames = 120);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
        bool failed = false;
    };

    SDL_Renderer* renderer;
    std::unordered_map<uint64_t, Entry> entries;
    uint64_t frame = 0;
};

}  // namespace Engine
