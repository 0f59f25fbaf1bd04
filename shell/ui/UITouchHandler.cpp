#include "shell/ui/UITouchHandler.h"

#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

void UITouchHandler::OnPointerDown(Engine::PointerEventData&) {
    isMouseDown = true;
    Debug::Log("[UI Module] On screen touched.");
}

void UITouchHandler::OnPointerUp(Engine::PointerEventData&) { isMouseDown = false; }

}  // namespace Velmora::BlockGame
