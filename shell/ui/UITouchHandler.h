#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Velmora::BlockGame {

// Remembers whether the pointer is held down on its object. Main thread.
class UITouchHandler final : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    bool IsMouseDown() const { return isMouseDown; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    bool isMouseDown = false;
};

}  // namespace Velmora::BlockGame
