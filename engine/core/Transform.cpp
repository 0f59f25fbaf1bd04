/*
 * Stores position, rotation in degrees about z, and scale relative to the parent, and derives
 * world values from them. Setters mark the cached world map dirty down the tree, and LocalToWorld
 * and WorldZ rebuild it on demand. Point conversions, Position, Rotation and LossyScale bypass
 * that cache and walk the parent chain on every call. Reparenting also keeps the scene's root list
 * in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// Compared by bits, so that even a change of a zero's sign reaches the world map.
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
}  // namespace

void Transform::SetLocalPosition(Vector3 value) {
    const bool changed = !SameBits(value, localPosition);
    localPosition = value;
    if (changed) MarkWorldChanged();
}

void Transform::SetLocalRotation(float degrees) {
    // The sines and cosines below are computed only when the angle changes, so Rotate and Unrotate
    // need no trigonometry.
    if (std::bit_cast<uint32_t>(degrees) == std::bit_cast<uint32_t>(localRotation)) return;
    localRotation = degrees;
    const float radians = degrees * Mathf::Deg2Rad;
    rotationCos = std::cos(radians);
    rotationSin = std::sin(radians);
    const float inverse = -degrees * Mathf::Deg2Rad;
    inverseCos = std::cos(inverse);
    inverseSin = std::sin(inverse);
    MarkWorldChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    const bool changed = !SameBits(value, localScale);
    localScale = value;
    if (changed) MarkWorldChanged();
}

Vector3 Transform::Rotate(Vector3 v) const {
    // Skipping the arithmetic returns the vector exactly as given.
    if (localRotation == 0.0f) return v;
    return {v.x * rotationCos - v.y * rotationSin, v.x * rotationSin + v.y * rotationCos, v.z};
}

Vector3 Transform::Unrotate(Vector3 v) const {
    if (localRotation == 0.0f) return v;
    return {v.x * inverseCos - v.y * inverseSin, v.x * inverseSin + v.y * inverseCos, v.z};
}

void Transform::MarkWorldChanged() {
    // A dirty transform has only dirty descendants, so the walk can stop here. RefreshWorld
    // preserves this by cleaning the parent before the child.
    if (worldDirty) return;
    worldDirty = true;
    for (Transform* child : children) child->MarkWorldChanged();
}

void Transform::RefreshWorld() const {
    if (!worldDirty) return;
    const Affine2D rotation = localRotation == 0.0f ? Affine2D{} : Affine2D{rotationCos, rotationSin, -rotationSin, rotationCos, 0, 0};
    const Affine2D local = Affine2D::Translation(localPosition.XY()) * rotation * Affine2D::Scaling(localScale.XY());
    if (parent != nullptr) {
        parent->RefreshWorld();
        worldMap = parent->worldMap * local;
        // Depth is carried apart from the 2D map: local z 3 under a parent at world z 10 with z
        // scale 2 gives 3 * 2 + 10 = 16.
        worldZ = localPosition.z * parent->worldZScale + parent->worldZ;
        worldZScale = parent->worldZScale * localScale.z;
    } else {
        worldMap = local;
        worldZ = localPosition.z;
        worldZScale = localScale.z;
    }
    worldDirty = false;
}

const Affine2D& Transform::LocalToWorld() const {
    RefreshWorld();
    return worldMap;
}

float Transform::WorldZ() const {
    RefreshWorld();
    return worldZ;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, localScale);
    const Vector3 inParent = Rotate(scaled) + localPosition;
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down: subtract the position, unrotate, then divide by scale.
// Without parent or rotation, world x 5 at position 1 and scale 2 gives local x 2. An axis scaled
// to zero yields 0, as its original coordinate cannot be recovered.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Unrotate(inParent - localPosition);
    auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::Position() const {
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) { SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world); }

float Transform::Rotation() const { return parent != nullptr ? parent->Rotation() + localRotation : localRotation; }

// Angles are plain sums and are not wrapped: world 30 under a parent at 90 stores -60.
void Transform::SetRotation(float worldDegrees) { SetLocalRotation(parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees); }

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::DetachFromParent() {
    if (parent == nullptr) return;
    std::erase(parent->children, this);
    parent = nullptr;
    MarkWorldChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf does not count a transform as its own child, hence the separate test. A cycle
    // would make every walk up the parents endless.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this)))
        throw std::logic_error("Transform::SetParent: a transform cannot become a child of itself or its descendant");
    // World values must be read before detaching, while the old parent still contributes to them.
    const Vector3 world = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    DetachFromParent();
    if (newParent != nullptr) {
        Scene* targetScene = newParent->GetObject().GetScene();
        // Adoption happens while this transform has no parent, so the new scene lists it as a
        // root; the next line takes it off again.
        if (targetScene != nullptr && targetScene != owner->GetScene()) targetScene->Adopt(*owner);
        if (owner->GetScene() != nullptr) owner->GetScene()->RemoveRoot(*owner);
        parent = newParent;
        newParent->children.push_back(this);
        MarkWorldChanged();
    } else if (owner->GetScene() != nullptr) {
        owner->GetScene()->AddRoot(*owner);
    }
    // Otherwise the local values stay as they are and the object shifts with its new parent.
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // World scale 6 under parent scale 2 becomes local 3. Under a zero parent scale the world
        // value itself is kept as the local one.
        auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    owner->OnHierarchyChanged();
}

int Transform::SiblingIndex() const {
    // For a root the index comes from the scene's root order; without a scene it is 0.
    if (parent == nullptr) return owner->GetScene() != nullptr ? owner->GetScene()->RootIndexOf(*owner) : 0;
    const auto found = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(found - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent == nullptr) {
        if (owner->GetScene() != nullptr) owner->GetScene()->SetRootIndex(*owner, index);
        return;
    }
    auto& siblings = parent->children;
    // Removing first makes the index refer to the remaining siblings: in [A, B, C], moving A to 1
    // gives [B, A, C]. Sibling order does not enter the world map, so nothing is marked dirty.
    std::erase(siblings, this);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

// Relies on the clamp in SetSiblingIndex or SetRootIndex to turn the huge index into the end of
// the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = parent; t != nullptr; t = t->parent) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace Engine
