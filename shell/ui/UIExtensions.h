#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/widgets/Button.h"

namespace Velmora::BlockGame {

// Pointer-event wiring for the screens (background presses of popups and the like). Main thread.
class UIExtensions {
public:
    using PointerAction = std::function<void(Engine::PointerEventData&)>;

    UIExtensions() = delete;

    // Appends an entry of that kind to the object's pointer trigger (added when missing) that
    // calls action with the event data. The callback lives as long as the object (or component).
    static void AddEvent(Engine::Object& object, Engine::PointerTriggerType type, PointerAction action);
    static void AddEvent(Engine::Component& component, Engine::PointerTriggerType type, PointerAction action);

    // A click made by code: the button becomes the selected object, gets a pointer click in the
    // next frame and is deselected 0.2 s (scaled time) later. Nothing happens for a button that
    // is gone by then.
    static void ClickButton(Engine::Button& button);
};

}  // namespace Velmora::BlockGame
