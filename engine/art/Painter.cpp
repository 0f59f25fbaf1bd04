#include "engine/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Straight-alpha "over": the source covers the destination by its alpha.
Color32 Over(Color32 dst, Color src) {
    const float sa = Mathf::Clamp01(src.a);
    if (sa <= 0.0f) return dst;
    const Color d = dst.ToColor();
    const float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) return {};
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
    return Color32::From({mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), outA});
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

template <class Cover>
void Painter::Blend(const std::optional<Rect>& bounds, float margin, Cover cover) {
    int x0 = 0, y0 = 0, x1 = target.Width(), y1 = target.Height();
    if (bounds) {
        x0 = std::max(x0, static_cast<int>(std::floor(bounds->x - margin)));
        y0 = std::max(y0, static_cast<int>(std::floor(bounds->y - margin)));
        x1 = std::min(x1, static_cast<int>(std::ceil(bounds->x + bounds->width + margin)));
        y1 = std::min(y1, static_cast<int>(std::ceil(bounds->y + bounds->height + margin)));
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Color src = cover(centre);
            if (src.a <= 0.0f) continue;
            target.SetPixel32(x, y, Over(target.GetPixel32(x, y), src));
        }
    }
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    Blend(shape.Bounds(), 1.0f, [&](Vector2 p) {
        const float coverage = Mathf::Clamp01(0.5f - shape.DistanceAt(p));
        if (coverage <= 0.0f) return Color::Clear();
        const Color c = paint.At(p);
        return c.WithAlpha(c.a * coverage);
    });
}

void Painter::SoftShadow(const Shape& shape, float blur, Color color, Vector2 offset) {
    const Shape moved = shape.Translated(offset);
    const float spread = std::max(blur, 0.5f);
    Blend(moved.Bounds(), spread + 1.0f, [&](Vector2 p) {
        const float coverage = 1.0f - SmoothStep(-spread, spread, moved.DistanceAt(p));
        return color.WithAlpha(color.a * coverage);
    });
}

void Painter::Bevel(const Shape& shape, float width, Color light, Color dark, float lightAngleDegrees) {
    const float angle = lightAngleDegrees * Mathf::Deg2Rad;
    const Vector2 toLight{std::cos(angle), std::sin(angle)};
    Blend(shape.Bounds(), 1.0f, [&](Vector2 p) {
        const float d = shape.DistanceAt(p);
        if (d > 0.5f || d < -width - 0.5f) return Color::Clear();
        // The edge's outward direction from the distance's slope; facing the light is lit.
        const float h = 0.5f;
        const Vector2 normal = Vector2{shape.DistanceAt({p.x + h, p.y}) - shape.DistanceAt({p.x - h, p.y}),
                                       shape.DistanceAt({p.x, p.y + h}) - shape.DistanceAt({p.x, p.y - h})}
                                   .Normalized();
        const float facing = Vector2::Dot(normal, toLight);
        const Color rim = facing >= 0 ? light : dark;
        // Strongest at the edge, fading inwards, and anti-aliased on both sides of the band.
        const float inside = Mathf::Clamp01(0.5f - d) * Mathf::Clamp01(d + width + 0.5f);
        const float strength = std::fabs(facing) * (1.0f - Mathf::Clamp01(-d / std::max(width, 1e-3f)));
        return rim.WithAlpha(rim.a * inside * strength);
    });
}

}  // namespace Engine
