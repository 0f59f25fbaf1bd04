#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/AxisDirection.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

// A value between a minimum and a maximum, shown by stretching the fill rectangle from the
// start of its parent to the value and by placing the handle there. Pressing or dragging
// inside the handle's parent (else the fill's parent, else the slider) sets the value at the
// pointer, with no drag threshold. OnValueChanged reports every change of the value (also
// from code; the WithoutNotify setter stays quiet). Main thread.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    void SetMinValue(float newMin);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float newMax);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool newWholeNumbers);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    AxisDirection Direction() const { return direction; }
    void SetDirection(AxisDirection value);
    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float ClampValue(float candidate) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    RectTransform& DragArea();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    AxisDirection direction = AxisDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};

}  // namespace Engine
