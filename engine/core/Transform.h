#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Object;

// Position, rotation (degrees about z) and scale of an object relative to its parent, plus the
// ordered list of children. The game is 2D: rotation is a single angle.
class Transform {
public:
    explicit Transform(Object& owner_) : owner(&owner_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    // Converts between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return parent; }
    // Re-parents; with worldPositionStays the world position is kept, otherwise the local one.
    // A parent in another scene moves this object into that scene. Null parents to the scene root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;

private:
    friend class Object;
    friend class Scene;
    friend class Runtime;

    void DetachFromParent();

    Object* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition{};
    float localRotation = 0.0f;
    Vector3 localScale{1, 1, 1};
};

}  // namespace Engine
