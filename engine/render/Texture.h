#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Color32.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
// Repeat lets a draw's uv rect run past [0, 1] (scrolling backdrops); the renderer tiles it.
enum class TextureWrapMode { Clamp, Repeat };

// An RGBA8 image kept on the CPU. Pixel (0, 0) is the lower-left corner, like screen and world
// space. Writes change only the CPU copy; Apply() bumps Version() so a render device re-uploads
// it on its next draw. Main thread only.
class Texture {
public:
    // Throws std::invalid_argument("Texture size must be positive") for a width or height below 1.
    Texture(int width, int height, Color fill = Color::Clear());
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear()) {
        return std::make_shared<Texture>(width, height, fill);
    }

    int Width() const { return width; }
    int Height() const { return height; }
    // Unique per texture for the whole process: device caches key on it, never on the address.
    uint64_t Id() const { return id; }
    // Grows by one with each Apply().
    uint64_t Version() const { return version; }

    // Out-of-range coordinates are ignored on write and read as transparent black.
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::From(color)); }
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel32(int x, int y, Color32 color) {
        if (Contains(x, y)) pixels[Index(x, y)] = color;
    }
    Color32 GetPixel32(int x, int y) const { return Contains(x, y) ? pixels[Index(x, y)] : Color32{}; }
    // Reads with bilinear filtering at normalised coordinates (u, v in [0, 1], clamped).
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color color);

    // Rows stored top row first (the order SDL uploads), width * height pixels.
    const std::vector<Color32>& Pixels() const { return pixels; }
    std::vector<Color32>& MutablePixels() { return pixels; }

    void Apply() { ++version; }

    FilterMode GetFilterMode() const { return filterMode; }
    void SetFilterMode(FilterMode mode) { filterMode = mode; ++version; }
    TextureWrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode = mode; }

    std::string name;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    int width;
    int height;
    uint64_t id;
    uint64_t version = 1;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> pixels;
};

}  // namespace Engine
