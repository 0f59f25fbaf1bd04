#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {

Input& Input::Current() { return Runtime::Current().GetInput(); }

InputAction* Input::FindAction(const std::string& name) {
    if (name == point.Name()) return &point;
    if (name == click.Name()) return &click;
    return nullptr;
}

void Input::FeedPointerPosition(Vector2 screenPosition) {
    pendingPosition = screenPosition;
    positionPending = true;
}

void Input::FeedButton(bool pressed) { pendingButtons.push_back({pressed}); }

void Input::BeginFrame() {
    click.pressedThisFrame = false;
    click.releasedThisFrame = false;
    if (positionPending) {
        point.value = pendingPosition;
        positionPending = false;
    }
    for (const PendingButton& button : pendingButtons) {
        if (button.pressed && !click.pressed) click.pressedThisFrame = true;
        if (!button.pressed && click.pressed) click.releasedThisFrame = true;
        click.pressed = button.pressed;
    }
    pendingButtons.clear();
}

}  // namespace Engine
