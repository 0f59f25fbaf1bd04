#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// The geometry of one collider in its body's frame (world units, the object's scale applied):
// a box with half extents, or a circle with a radius, around a centre offset from the body.
struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center{};
    Vector2 halfSize{};
    float radius = 0.0f;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace Engine
