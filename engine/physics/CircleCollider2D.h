#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around the offset point; the radius grows with the larger of the object's two
// world scale factors, so a squashed object keeps a round collider.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    ColliderShape Shape(Vector2 worldScale) const override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
