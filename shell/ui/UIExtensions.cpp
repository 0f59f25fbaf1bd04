#include "shell/ui/UIExtensions.h"

#include <utility>

#include "engine/events/SubscriberKey.h"

namespace Velmora::BlockGame {

namespace {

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

}  // namespace Velmora::BlockGame
