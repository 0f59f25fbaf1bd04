#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A 2D affine map p' = (a c; b d) p + (tx, ty): how the renderer carries local geometry through
// object and camera transforms to screen pixels with one multiply per point.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map applied after other.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        if (degrees == 0.0f) return {};
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // From the images of the origin and the two unit axes.
    static constexpr Affine2D FromPoints(Vector2 origin, Vector2 xAxisEnd, Vector2 yAxisEnd) {
        return {xAxisEnd.x - origin.x, xAxisEnd.y - origin.y, yAxisEnd.x - origin.x, yAxisEnd.y - origin.y, origin.x, origin.y};
    }
};

}  // namespace Engine
