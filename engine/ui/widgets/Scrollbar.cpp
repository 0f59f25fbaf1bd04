#include "engine/ui/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void Scrollbar::Set(float newValue, bool notify) {
    float clamped = Mathf::Clamp01(newValue);
    if (numberOfSteps > 1) clamped = std::round(clamped * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(value);
}

void Scrollbar::SetValue(float newValue) { Set(newValue, true); }
void Scrollbar::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Scrollbar::SetSize(float newSize) {
    size = Mathf::Clamp01(newSize);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps = std::max(0, steps);
    Set(value, true);
}

void Scrollbar::SetDirection(AxisDirection newDirection) {
    direction = newDirection;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) return;
    const float start = value * (1.0f - size);
    AxisDirections::SetAnchorsAlong(*handle, direction, start, start + size);
}

void Scrollbar::MoveHandleTo(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle != nullptr ? handle->ParentRect() : nullptr;
    if (track == nullptr) return;
    const float free = 1.0f - size;
    if (free <= 0.0f) return;
    const float centre = AxisDirections::FractionAt(*track, eventData.position, direction) - grabOffset;
    SetValue((centre - size * 0.5f) / free);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle != nullptr ? handle->ParentRect() : nullptr;
    if (track == nullptr) return;
    const float pointer = AxisDirections::FractionAt(*track, eventData.position, direction);
    const float start = value * (1.0f - size);
    const bool onHandle = pointer >= start && pointer <= start + size;
    grabOffset = onHandle ? pointer - (start + size * 0.5f) : 0.0f;
    if (!onHandle) MoveHandleTo(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) MoveHandleTo(eventData);
}

}  // namespace Engine
