#include "shell/ui/WorldSpaceRaycaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "shell/ui/UIExtensions.h"
#include "shell/ui/WorldSpaceButton.h"

namespace Velmora::BlockGame {

namespace {

struct RaycasterState {
    explicit RaycasterState(Engine::Runtime&) {}
    std::vector<Engine::Ref<WorldSpaceButton>> buttons;
    Engine::Ref<WorldSpaceButton> pressedButton;
};

RaycasterState& State() { return Engine::Runtime::Current().GetService<RaycasterState>(); }

}  // namespace

void WorldSpaceRaycaster::Register(WorldSpaceButton& button) {
    RaycasterState& state = State();
    if (std::find(state.buttons.begin(), state.buttons.end(), &button) == state.buttons.end()) state.buttons.emplace_back(&button);
}

void WorldSpaceRaycaster::Unregister(WorldSpaceButton& button) {
    std::erase_if(State().buttons, [&button](const Engine::Ref<WorldSpaceButton>& listed) { return !listed || listed == &button; });
}

bool WorldSpaceRaycaster::Raycast(Engine::Vector2 screenPosition) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return false;
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    RaycasterState& state = State();
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = WorldSpaceRaycaster::MaxDistance;
    for (const Engine::Ref<WorldSpaceButton>& listed : state.buttons) {
        WorldSpaceButton* button = listed.Get();
        if (button == nullptr || !button->boxCollider || !button->button) continue;
        // The colliders are flat: the ray meets a button's plane at the button's depth.
        const float depth = button->GetTransform().Position().z;
        if (std::abs(ray.direction.z) < 1e-6f) continue;
        const float distance = (depth - ray.origin.z) / ray.direction.z;
        if (distance < 0.0f || distance > nearestDistance) continue;
        const Engine::Vector3 point = ray.GetPoint(distance);
        if (!button->boxCollider->OverlapPoint({point.x, point.y})) continue;
        nearest = button;
        nearestDistance = distance;
    }
    state.pressedButton = nearest;
    if (nearest == nullptr) return false;
    UIExtensions::ClickButton(*nearest->button);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp() { State().pressedButton.Reset(); }

WorldSpaceButton* WorldSpaceRaycaster::PressedButton() { return State().pressedButton.Get(); }

}  // namespace Velmora::BlockGame
