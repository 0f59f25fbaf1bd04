#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

// The state of the pointer as handlers see it. Positions are screen pixels from the lower-left
// corner; delta is the movement since the previous frame. pointerPress is the object that took
// the press (its down or click handler), pointerDrag the one that takes the drag.
struct PointerEventData {
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<Object> pointerEnter;
    Ref<Object> pointerPress;
    Ref<Object> rawPointerPress;
    Ref<Object> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // Drags start only past the event system's threshold; a handler may start them at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace Engine
