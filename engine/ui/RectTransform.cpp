#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Of(Object& object) {
    if (auto* found = object.GetComponent<RectTransform>()) return *found;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

void RectTransform::Refresh() {
    if (frozenDepth > 0 && placed) return;
    // Parents first: each level needs its parent's size, and world queries need every level placed.
    RectTransform* parent = ParentRect();
    if (parent != nullptr) {
        parent->Refresh();
        Apply(parent->size, parent->pivot, nullptr);
        return;
    }
    const Canvas* canvas = GetObject().GetComponent<Canvas>();
    Apply({}, {0.5f, 0.5f}, canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr);
}

void RectTransform::RefreshHierarchy() {
    Refresh();
    ApplyBelow();
}

void RectTransform::ApplyBelow() {
    for (Transform* child : GetTransform().Children()) {
        if (auto* rect = child->GetObject().GetComponent<RectTransform>()) {
            rect->Apply(size, pivot, nullptr);
            rect->ApplyBelow();
        }
    }
}

void RectTransform::Apply(Vector2 parentSize, Vector2 parentPivot, const Canvas* rootCanvas) {
    Transform& transform = GetTransform();
    if (rootCanvas != nullptr) {
        const Canvas::Placement placement = rootCanvas->RootPlacement();
        size = placement.size;
        pivot = {0.5f, 0.5f};
        transform.SetPosition(placement.center);
        transform.SetRotation(placement.rotation);
        transform.SetLocalScale({placement.unitScale, placement.unitScale, 1.0f});
        anchoredPosition = {};
        writtenLocal = transform.LocalPosition().XY();
        placed = true;
        return;
    }
    size = Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
    const Vector2 parentMin = -Vector2::Scale(parentPivot, parentSize);
    const Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    const Vector2 reference = parentMin + Vector2::Scale(anchorPoint, parentSize);
    Vector3 local = transform.LocalPosition();
    if (placed && local.XY() != writtenLocal) {
        // Moved through the Transform since the last layout: that position now counts.
        anchoredPosition = local.XY() - reference;
    } else {
        local.x = reference.x + anchoredPosition.x;
        local.y = reference.y + anchoredPosition.y;
        transform.SetLocalPosition(local);
    }
    writtenLocal = local.XY();
    placed = true;
}

Vector2 RectTransform::AnchoredPosition() {
    Refresh();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Relayout([&] { anchoredPosition = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Relayout([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    Relayout([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Relayout([&] { sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() { return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    Relayout([&] {
        sizeDelta -= change;
        anchoredPosition += Vector2::Scale(change, Vector2::One() - pivot);
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    Relayout([&] {
        sizeDelta += change;
        anchoredPosition += Vector2::Scale(change, pivot);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float newSize) {
    RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    Relayout([&] {
        if (axis == RectAxis::Horizontal) {
            sizeDelta.x = newSize - (anchorMax.x - anchorMin.x) * parentSize.x;
        } else {
            sizeDelta.y = newSize - (anchorMax.y - anchorMin.y) * parentSize.y;
        }
    });
}

void RectTransform::StretchToParent() {
    Relayout([&] {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {};
        anchoredPosition = {};
    });
}

Rect RectTransform::GetRect() {
    Refresh();
    return LaidOutRect();
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
    const Rect r = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({r.x, r.y, 0}), transform.TransformPoint({r.x + r.width, r.y, 0}),
            transform.TransformPoint({r.x + r.width, r.y + r.height, 0}), transform.TransformPoint({r.x, r.y + r.height, 0})};
}

Rect RectTransform::ScreenRect() {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return {};
    const Canvas& root = canvas->RootCanvas();
    Vector2 min{1e30f, 1e30f};
    Vector2 max{-1e30f, -1e30f};
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 p = root.WorldToScreenPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) {
    Canvas* canvas = GetCanvas();
    Refresh();
    if (canvas == nullptr) return GetTransform().InverseTransformPoint(screenPoint).XY();
    return GetTransform().InverseTransformPoint(canvas->RootCanvas().ScreenToWorldPoint(screenPoint)).XY();
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) {
    Canvas* canvas = GetCanvas();
    Refresh();
    const Vector3 world = GetTransform().TransformPoint(localPoint);
    return canvas != nullptr ? canvas->RootCanvas().WorldToScreenPoint(world) : world.XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    const Vector2 local = ScreenToLocalPoint(screenPoint);
    return LaidOutRect().Contains(local);
}

}  // namespace Engine
