#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// An axis-aligned box in the object's frame (it turns with the object), size and offset in
// local units, scaled by the object's world scale.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }

    ColliderShape Shape(Vector2 worldScale) const override;

private:
    Vector2 size{1.0f, 1.0f};
};

}  // namespace Engine
