#include "engine/ui/events/PointerInputModule.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

namespace {
// Two presses on one object closer than this count as a double click.
constexpr float MultiClickSeconds = 0.3f;

Object* ParentOf(Object* object) {
    const Transform* parent = object != nullptr ? object->GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->GetObject() : nullptr;
}

bool IsAtOrBelow(Object* object, Object* ancestor) {
    for (Object* o = object; o != nullptr; o = ParentOf(o)) {
        if (o == ancestor) return true;
    }
    return false;
}
}  // namespace

void PointerInputModule::Process(EventSystem& system) {
    Input& input = Input::Current();
    InputAction* point = input.FindAction(pointAction);
    InputAction* click = input.FindAction(clickAction);
    if (point == nullptr || click == nullptr) return;

    const Vector2 position = point->ReadValue();
    data.delta = hasPosition ? position - data.position : Vector2{};
    data.position = position;
    hasPosition = true;
    system.RaycastAll(position, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Object* over = data.pointerCurrentRaycast.gameObject.Get();

    ProcessEnterExit(over);
    if (click->WasPressedThisFrame()) ProcessPress(system, over);
    if (click->IsPressed()) ProcessDrag(system);
    if (click->WasReleasedThisFrame()) ProcessRelease(over);
}

void PointerInputModule::ProcessEnterExit(Object* over) {
    Object* previous = data.pointerEnter.Get();
    if (previous == over) return;
    // Objects both under the old and the new hit stay entered.
    Object* common = nullptr;
    for (Object* o = over; o != nullptr && common == nullptr; o = ParentOf(o)) {
        if (IsAtOrBelow(previous, o)) common = o;
    }
    for (Object* o = previous; o != nullptr && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [this](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = over;
    for (Object* o = over; o != nullptr && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void PointerInputModule::ProcessPress(EventSystem& system, Object* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything that is not the selection's own object clears the selection first.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != system.CurrentSelectedGameObject()) system.SetSelectedGameObject(nullptr);

    Object* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [this](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::UnscaledTime();
    data.clickCount = pressed != nullptr && pressed == data.pointerPress.Get() && now - data.clickTime < MultiClickSeconds ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                                           [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerInputModule::ProcessDrag(const EventSystem& system) {
    Object* dragged = data.pointerDrag.Get();
    if (dragged == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(system.PixelDragThreshold());
        const bool farEnough = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !farEnough) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [this](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken by another object than the press ends the press: no click follows.
    if (data.pointerPress.Get() != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(data); });
}

void PointerInputModule::ProcessRelease(Object* over) {
    Object* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (pressed != nullptr && data.eligibleForClick && pressed == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over)) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void PointerInputModule::OnDisable() {
    // A press in flight is forgotten rather than finished: no click arrives after re-enabling.
    data = PointerEventData{};
    hasPosition = false;
}

}  // namespace Engine
