#include "engine/ui/widgets/AxisDirection.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

float AxisDirections::FractionAt(RectTransform& container, Vector2 screenPoint, AxisDirection direction) {
    const int axis = Axis(direction);
    const Rect rect = container.GetRect();
    const float length = Along(rect.Size(), axis);
    if (length <= 0.0f) return 0.0f;
    const float fraction = (Along(container.ScreenToLocalPoint(screenPoint), axis) - Along(rect.Min(), axis)) / length;
    return Reversed(direction) ? 1.0f - fraction : fraction;
}

void AxisDirections::SetAnchorsAlong(RectTransform& target, AxisDirection direction, float min, float max) {
    const int axis = Axis(direction);
    if (Reversed(direction)) {
        const float mirroredMin = 1.0f - max;
        max = 1.0f - min;
        min = mirroredMin;
    }
    Vector2 anchorMin = target.AnchorMin();
    Vector2 anchorMax = target.AnchorMax();
    if (axis == 0) {
        anchorMin = {min, 0.0f};
        anchorMax = {max, 1.0f};
    } else {
        anchorMin = {0.0f, min};
        anchorMax = {1.0f, max};
    }
    target.SetAnchors(anchorMin, anchorMax);
}

}  // namespace Engine
