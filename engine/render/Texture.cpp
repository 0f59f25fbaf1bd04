#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {

namespace {

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture(int width_, int height_, Color fill) : width(width_), height(height_), id(NextTextureId()) {
    if (width < 1 || height < 1) throw std::invalid_argument("Texture size must be positive");
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32::From(fill));
}

void Texture::Fill(Color color) {
    pixels.assign(pixels.size(), Color32::From(color));
}

Color Texture::GetPixelBilinear(float u, float v) const {
    const float fx = Mathf::Clamp01(u) * static_cast<float>(width) - 0.5f;
    const float fy = Mathf::Clamp01(v) * static_cast<float>(height) - 0.5f;
    const int x0 = std::clamp(Mathf::FloorToInt(fx), 0, width - 1);
    const int y0 = std::clamp(Mathf::FloorToInt(fy), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float tx = Mathf::Clamp01(fx - static_cast<float>(x0));
    const float ty = Mathf::Clamp01(fy - static_cast<float>(y0));
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace Engine
