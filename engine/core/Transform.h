#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"

namespace Engine {

class Object;

// Position, rotation (degrees about z) and scale of an object relative to its parent, plus the
// ordered list of children. The game is 2D: rotation is a single angle. The sine and cosine of
// the rotation and the map to world space are kept, and the map is made again only after this
// transform or one above it changed.
class Transform {
public:
    explicit Transform(Object& owner_) : owner(&owner_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    // Converts between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // The plane part of the local-to-world map, and the world z of this transform's origin, as
    // a renderer draws them.
    const Affine2D& LocalToWorld() const;
    float WorldZ() const;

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
    // This transform and everything below it must make their world map again.
    void MarkWorldChanged();
    void RefreshWorld() const;
    Vector3 Rotate(Vector3 v) const;
    Vector3 Unrotate(Vector3 v) const;

    Object* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition{};
    float localRotation = 0.0f;
    Vector3 localScale{1, 1, 1};
    // Of localRotation and of its opposite, made when it is set.
    float rotationCos = 1.0f;
    float rotationSin = 0.0f;
    float inverseCos = 1.0f;
    float inverseSin = 0.0f;
    // Dirty implies dirty below: a clean transform has clean ones above it.
    mutable bool worldDirty = true;
    mutable Affine2D worldMap;
    mutable float worldZScale = 1.0f;
    mutable float worldZ = 0.0f;
};

}  // namespace Engine
