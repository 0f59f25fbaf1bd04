#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape.h"

class b2Body;

namespace Engine {

class PhysicsWorld2D;

// Base of the 2D colliders. While enabled on an active object it is a body of the runtime's
// physics world that follows the object's transform (position, rotation about z, scale), synced
// before every fixed step and before every query. A trigger reports contacts to the
// ITriggerListener2D components of both objects; solid colliders only answer queries. Main thread.
class Collider2D : public Component {
public:
    Collider2D() = default;
    // A copy takes the fields, never the body: it joins the world when it is enabled.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { offset = value; }
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    int Layer() const { return layer; }
    // Throws std::out_of_range for a layer outside 0..31.
    void SetLayer(int value);

    // This collider's geometry in its body's frame for an object of the given world scale.
    virtual ColliderShape Shape(Vector2 worldScale) const = 0;

    // Whether the world point lies inside this collider (false while it is not in the world).
    bool OverlapPoint(Vector2 worldPoint) const;
    bool IsInWorld() const { return body != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    Vector2 offset{};
    bool isTrigger = false;
    int layer = 0;

    // World bookkeeping, owned by PhysicsWorld2D while the collider is in it.
    PhysicsWorld2D* world = nullptr;
    b2Body* body = nullptr;
    uint64_t worldId = 0;
    ColliderShape builtShape{};
    bool builtTrigger = false;
    Vector2 syncedPosition{};
    float syncedAngle = 0.0f;
};

}  // namespace Engine
