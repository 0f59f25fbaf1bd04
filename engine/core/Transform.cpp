#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, localScale);
    const Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition, -localRotation);
    auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::Position() const {
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const { return parent != nullptr ? parent->Rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::DetachFromParent() {
    if (parent == nullptr) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this)))
        throw std::logic_error("Transform::SetParent: a transform cannot become a child of itself or its descendant");
    const Vector3 world = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    DetachFromParent();
    if (newParent != nullptr) {
        Scene* targetScene = newParent->GetObject().GetScene();
        if (targetScene != nullptr && targetScene != owner->GetScene()) targetScene->Adopt(*owner);
        if (owner->GetScene() != nullptr) owner->GetScene()->RemoveRoot(*owner);
        parent = newParent;
        newParent->children.push_back(this);
    } else if (owner->GetScene() != nullptr) {
        owner->GetScene()->AddRoot(*owner);
    }
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        auto safeDivide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        localScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                      safeDivide(worldScale.z, parentScale.z)};
    }
    owner->OnHierarchyChanged();
}

int Transform::SiblingIndex() const {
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
    std::erase(siblings, this);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = parent; t != nullptr; t = t->parent) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace Engine
