#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape CircleCollider2D::Shape(Vector2 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = Vector2::Scale(Offset(), worldScale);
    shape.radius = std::fabs(radius) * std::max(std::fabs(worldScale.x), std::fabs(worldScale.y));
    return shape;
}

}  // namespace Engine
