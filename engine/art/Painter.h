#pragma once

#include "engine/art/Paint.h"
#include "engine/art/Shape.h"
#include "engine/render/Texture.h"

namespace Engine {

// Draws shapes into a texture with anti-aliased edges (a pixel is covered by how far its
// centre lies inside the edge), blending over what is there. Pure arithmetic, so the same
// calls give the same pixels on every run. Does not call Apply: the caller does, once done.
class Painter {
public:
    explicit Painter(Texture& target_) : target(target_) {}

    void Clear(Color color = Color::Clear()) { target.Fill(color); }
    void Fill(const Shape& shape, const Paint& paint);
    // Only the band of the given width just inside the edge.
    void Outline(const Shape& shape, float width, const Paint& paint) { Fill(shape.InnerOutline(width), paint); }
    // A blurred copy of the shape, moved by offset: the shadow under a raised panel.
    void SoftShadow(const Shape& shape, float blur, Color color, Vector2 offset = {0, -2});
    // Light and dark rims inside the edge as if lit from lightAngle degrees (135: upper left).
    void Bevel(const Shape& shape, float width, Color light, Color dark, float lightAngleDegrees = 135.0f);
    // Fills the shape with a pattern (stripes, dots) clipped to it.
    void Pattern(const Shape& shape, const Shape& pattern, const Paint& paint) { Fill(shape.Intersect(pattern), paint); }

private:
    template <class Cover>
    void Blend(const std::optional<Rect>& bounds, float margin, Cover cover);

    Texture& target;
};

}  // namespace Engine
