#include "shell/ui/UIExtensions.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/events/SubscriberKey.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Velmora::BlockGame {

namespace {

constexpr float ClickSelectionSeconds = 0.2f;

Engine::PointerTrigger& TriggerOf(Engine::Object& object) {
    Engine::PointerTrigger* trigger = object.GetComponent<Engine::PointerTrigger>();
    return trigger != nullptr ? *trigger : object.AddComponent<Engine::PointerTrigger>();
}

}  // namespace

void UIExtensions::AddEvent(Engine::Object& object, Engine::PointerTriggerType type, PointerAction action) {
    TriggerOf(object).Add(type, Engine::SubscriberKey::Of(object), std::move(action));
}

void UIExtensions::AddEvent(Engine::Component& component, Engine::PointerTriggerType type, PointerAction action) {
    TriggerOf(component.GetObject()).Add(type, Engine::SubscriberKey::Of(component), std::move(action));
}

void UIExtensions::ClickButton(Engine::Button& button) {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system != nullptr) system->SetSelectedGameObject(&button.GetObject());
    Engine::Ref<Engine::Button> target = &button;
    Engine::Tween::NextFrame(button, [target] {
        Engine::PointerEventData data;
        Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(&target->GetObject(),
                                                                    [&data](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        Engine::Tween::DelayedCall(*target, ClickSelectionSeconds, [] {
            if (Engine::EventSystem* current = Engine::EventSystem::Current()) current->SetSelectedGameObject(nullptr);
        });
    });
}

}  // namespace Velmora::BlockGame
