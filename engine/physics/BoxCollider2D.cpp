#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace Engine {

ColliderShape BoxCollider2D::Shape(Vector2 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Vector2::Scale(Offset(), worldScale);
    shape.halfSize = {std::fabs(size.x * worldScale.x) * 0.5f, std::fabs(size.y * worldScale.y) * 0.5f};
    return shape;
}

}  // namespace Engine
