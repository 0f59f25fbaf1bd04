#include "engine/ui/events/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/PointerInputModule.h"

namespace Engine {

EventSystem* EventSystem::Current() { return UiSystem::Current().CurrentEventSystem(); }

void EventSystem::Awake() {
    if (GetObject().GetComponent<PointerInputModule>() == nullptr) GetObject().AddComponent<PointerInputModule>();
}

void EventSystem::OnEnable() { UiSystem::Current().AddEventSystem(*this); }

void EventSystem::OnDisable() { UiSystem::Current().RemoveEventSystem(*this); }

void EventSystem::Update() {
    if (Current() != this) return;
    PointerInputModule* module = GetObject().GetComponent<PointerInputModule>();
    if (module != nullptr && module->IsActiveAndEnabled()) module->Process(*this);
}

void EventSystem::SetSelectedGameObject(Object* object) {
    if (selecting) {
        Log::Warning("[UI] Selecting \"{}\" was refused: a selection change is already running", object != nullptr ? object->Name() : "nothing");
        return;
    }
    Object* previous = selected.Get();
    if (previous == object) return;
    selecting = true;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const { return UiSystem::Current().Raycast(screenPoint); }

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) const { UiSystem::Current().Raycast(screenPoint, hits); }

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(Input::Current().Point().ReadValue()).empty(); }

}  // namespace Engine
