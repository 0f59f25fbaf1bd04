#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class RectTransform;

// Which way a slider or scroll bar grows.
enum class AxisDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Helpers shared by sliders and scroll bars: the axis a direction runs along, and the
// normalised place (0 at the start of the direction, 1 at its end) of a screen point in a
// container rectangle.
class AxisDirections {
public:
    static int Axis(AxisDirection direction) {
        return direction == AxisDirection::LeftToRight || direction == AxisDirection::RightToLeft ? 0 : 1;
    }
    static bool Reversed(AxisDirection direction) {
        return direction == AxisDirection::RightToLeft || direction == AxisDirection::TopToBottom;
    }
    static float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    // The fraction of the container's length at the point, unclamped, in the direction's sense.
    static float FractionAt(RectTransform& container, Vector2 screenPoint, AxisDirection direction);
    // Sets one axis of an anchor pair to [min, max], mirrored for a reversed direction.
    static void SetAnchorsAlong(RectTransform& target, AxisDirection direction, float min, float max);
};

}  // namespace Engine
