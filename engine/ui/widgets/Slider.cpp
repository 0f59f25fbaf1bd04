#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace Engine {

float Slider::ClampValue(float candidate) const {
    float clamped = std::clamp(candidate, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float newValue, bool notify) {
    const float clamped = ClampValue(newValue);
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(value);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::SetMinValue(float newMin) {
    minValue = newMin;
    Set(value, true);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = newMax;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool newWholeNumbers) {
    wholeNumbers = newWholeNumbers;
    Set(value, true);
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(fraction))); }

void Slider::SetDirection(AxisDirection newDirection) {
    direction = newDirection;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value, false);
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) AxisDirections::SetAnchorsAlong(*fill, direction, 0.0f, fraction);
    if (RectTransform* handle = handleRect.Get()) AxisDirections::SetAnchorsAlong(*handle, direction, fraction, fraction);
}

RectTransform& Slider::DragArea() {
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part != nullptr && part->ParentRect() != nullptr) return *part->ParentRect();
    }
    return RectTransform::Of(GetObject());
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    SetNormalizedValue(AxisDirections::FractionAt(DragArea(), eventData.position, direction));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

}  // namespace Engine
