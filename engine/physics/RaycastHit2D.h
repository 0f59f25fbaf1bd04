#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

// One collider met by a ray: where, with which surface normal, how far along the ray (world
// units) and which fraction of the cast length. A ray that starts inside a collider meets it
// at distance 0 with the normal facing back along the ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    float fraction = 0.0f;

    Collider2D* Collider() const { return collider.Get(); }
};

}  // namespace Engine
