#include "engine/physics/Collider2D.h"

#include <stdexcept>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), isTrigger(other.isTrigger), layer(other.layer) {}

Collider2D::~Collider2D() {
    // Normally gone through OnDisable already; this covers teardown paths that skip it.
    if (world != nullptr) world->Remove(*this, PhysicsWorld2D::RemoveMode::Silent);
}

void Collider2D::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) throw std::out_of_range("Collider2D::SetLayer: layer must be 0..31");
    layer = value;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return world != nullptr && world->ColliderContains(*this, worldPoint);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Current().Add(*this); }

void Collider2D::OnDisable() {
    if (world != nullptr) world->Remove(*this, PhysicsWorld2D::RemoveMode::ReportExits);
}

}  // namespace Engine
