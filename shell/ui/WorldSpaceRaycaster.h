#pragma once

#include "engine/math/Vector2.h"

namespace Velmora::BlockGame {

class WorldSpaceButton;

// Clicks world-space buttons: a ray from the main camera through a screen point is tested
// against every listed button's collider up to MaxDistance, and the hit nearest to the camera is
// pressed and clicked (UIExtensions::ClickButton). Its list belongs to the running engine.
// Main thread.
class WorldSpaceRaycaster {
public:
    static constexpr float MaxDistance = 100.0f;

    WorldSpaceRaycaster() = delete;

    static void Register(WorldSpaceButton& button);
    static void Unregister(WorldSpaceButton& button);

    // True when a button was hit (and clicked).
    static bool Raycast(Engine::Vector2 screenPosition);
    // Releases the pressed button.
    static void OnPointerUp();
    static WorldSpaceButton* PressedButton();
};

}  // namespace Velmora::BlockGame
