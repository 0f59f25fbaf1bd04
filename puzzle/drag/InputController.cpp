#include "puzzle/drag/InputController.h"

#include "engine/core/SceneState.h"
#include "engine/input/Input.h"

namespace Velmora::BlockGame {

namespace {

// The pointer's part of the scene's state.
struct InputState {
    Engine::Ref<InputController> instance;
    Engine::Vector2 mousePosition{};
};

InputState& State() { return Engine::SceneState<InputState>(); }

}  // namespace

void InputController::Awake() {
    Engine::Input& input = Engine::Input::Current();
    mousePositionAction = input.FindAction("Point");
    clickAction = input.FindAction("Click");
    InputState& state = State();
    state.instance = this;
    if (mousePositionAction != nullptr) state.mousePosition = mousePositionAction->ReadValue();
}

void InputController::Update() {
    if (mousePositionAction != nullptr) State().mousePosition = mousePositionAction->ReadValue();
}

Engine::Vector2 InputController::MousePosition() { return State().mousePosition; }

const Engine::InputAction* InputController::ClickAction() {
    const InputController* controller = State().instance.Get();
    return controller != nullptr ? controller->clickAction : nullptr;
}

}  // namespace Velmora::BlockGame
