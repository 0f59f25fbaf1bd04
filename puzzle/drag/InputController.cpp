#include "puzzle/drag/InputController.h"

#include "engine/input/Input.h"

namespace Velmora::BlockGame {

void InputController::Awake() {
    Engine::Input& input = Engine::Input::Current();
    mousePositionAction = input.FindAction("Point");
    clickAction = input.FindAction("Click");
    instance = this;
    if (mousePositionAction != nullptr) mousePosition = mousePositionAction->ReadValue();
}

void InputController::Update() {
    if (mousePositionAction != nullptr) mousePosition = mousePositionAction->ReadValue();
}

const Engine::InputAction* InputController::ClickAction() {
    const InputController* controller = instance.Get();
    return controller != nullptr ? controller->clickAction : nullptr;
}

}  // namespace Velmora::BlockGame
