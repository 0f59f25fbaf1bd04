#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"

namespace Engine {

// The colour a shape is filled with at each pixel: plain, or a gradient. Coordinates are the
// texture pixels shapes use.
class Paint {
public:
    using Source = std::function<Color(Vector2)>;

    explicit Paint(Source source_) : source(std::move(source_)) {}
    Paint(Color color) : source([color](Vector2) { return color; }) {}

    Color At(Vector2 p) const { return source(p); }

    // from at the point `start`, to at `end`, constant beyond both.
    static Paint Linear(Vector2 start, Vector2 end, Color from, Color to);
    static Paint Linear(Vector2 start, Vector2 end, Gradient gradient);
    // inner at the centre, outer at radius and beyond.
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
    static Paint Radial(Vector2 centre, float radius, Gradient gradient);

private:
    Source source;
};

}  // namespace Engine
