#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Canvas;
class Object;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The layout rectangle of a UI object, in canvas units, placed in its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
// from the anchors' reference point) and a size delta (size beyond the anchors' span). The
// object's Transform stays the truth for position: layout writes the pivot's local position,
// and a local position that someone else set is taken back as the new anchored position.
// Scale and rotation stay the Transform's. A root canvas drives its own rectangle. Every query
// first brings the chain from the canvas down to this object up to date. Main thread.
class RectTransform final : public Component {
public:
    // The object's RectTransform, added when missing.
    static RectTransform& Of(Object& object);

    // Setters lay the chain out again at once, so the Transform is current straight away.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Stretches over the whole parent: anchors (0, 0)-(1, 1), no offsets.
    void StretchToParent();

    // The rectangle in this object's local space (the pivot at the origin), canvas units.
    Rect GetRect();
    Vector2 Size() { return GetRect().Size(); }
    // Corners in world space: lower-left, lower-right, upper-right, upper-left.
    std::array<Vector3, 4> WorldCorners();
    // The screen pixels covered (bounding box of the corners); empty without a canvas.
    Rect ScreenRect();
    bool ContainsScreenPoint(Vector2 screenPoint);
    // A screen point in this object's local space (the plane of its canvas).
    Vector2 ScreenToLocalPoint(Vector2 screenPoint);
    Vector2 LocalToScreenPoint(Vector2 localPoint);

    // Lays out this object and everything below it, so their Transforms are current (the UI
    // does this for every canvas once a frame, after the late updates).
    void RefreshHierarchy();

    // While one exists, queries use the layout as it stands instead of refreshing their chain:
    // for a caller that has just laid out whole trees and changes nothing while it reads them.
    class FrozenLayout {
    public:
        FrozenLayout() { ++frozenDepth; }
        ~FrozenLayout() { --frozenDepth; }
        FrozenLayout(const FrozenLayout&) = delete;
        FrozenLayout& operator=(const FrozenLayout&) = delete;
    };

    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;

private:
    // Lays this object out in a parent rectangle of the given size and pivot; a root canvas
    // drives its own rectangle instead.
    void Apply(Vector2 parentSize, Vector2 parentPivot, const Canvas* rootCanvas);
    void Refresh();
    void ApplyBelow();
    // Takes in any move made through the Transform, changes the layout, and lays out again.
    template <class Change>
    void Relayout(Change&& change) {
        Refresh();
        change();
        Refresh();
    }
    // The rectangle as last laid out.
    Rect LaidOutRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    static inline int frozenDepth = 0;

    Vector2 size{};
    Vector2 writtenLocal{};
    bool placed = false;
};

}  // namespace Engine
