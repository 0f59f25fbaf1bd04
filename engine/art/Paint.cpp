#include "engine/art/Paint.h"

#include "engine/math/Mathf.h"

namespace Engine {

Paint Paint::Linear(Vector2 start, Vector2 end, Color from, Color to) { return Linear(start, end, Gradient::Between(from, to)); }

Paint Paint::Linear(Vector2 start, Vector2 end, Gradient gradient) {
    const Vector2 axis = end - start;
    const float length = axis.SqrMagnitude();
    return Paint([=](Vector2 p) {
        const float t = length > 0 ? Vector2::Dot(p - start, axis) / length : 0.0f;
        return gradient.Evaluate(Mathf::Clamp01(t));
    });
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, Gradient::Between(inner, outer));
}

Paint Paint::Radial(Vector2 centre, float radius, Gradient gradient) {
    return Paint([=](Vector2 p) { return gradient.Evaluate(radius > 0 ? Vector2::Distance(p, centre) / radius : 1.0f); });
}

}  // namespace Engine
