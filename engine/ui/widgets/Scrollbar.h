#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/AxisDirection.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

// A handle of a given size (a fraction of its track, the handle's parent) at a value in [0, 1],
// also used as a bar that shows a fraction through its size. Dragging the handle moves it with
// the pointer; pressing the track jumps the handle's centre to the pointer. With steps above 1
// the value snaps to them. OnValueChanged reports every change of the value. Main thread.
class Scrollbar final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float Size() const { return size; }
    void SetSize(float newSize);
    int NumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int steps);
    AxisDirection Direction() const { return direction; }
    void SetDirection(AxisDirection value);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    void MoveHandleTo(const PointerEventData& eventData);

    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    AxisDirection direction = AxisDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    // Where on the handle it was grabbed, as a fraction of the track from the handle's centre.
    float grabOffset = 0.0f;
};

}  // namespace Engine
