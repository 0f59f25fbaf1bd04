#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velmora::BlockGame {

// The shake of the game camera (and of the in-game page with it) after a line-clearing turn.
// A new shake first finishes the running one, so it always starts from the rest position.
// On the game camera; main thread.
class CameraController final : public Engine::Component {
public:
    // Authored with the scene: world units (the page shakes by the same amount of its own units
    // per world unit) and seconds.
    float comboShakeMagnitude = 0.15f;
    float comboShakeDuration = 0.3f;

    static CameraController* Instance();

    void Awake() override;
    void OnDestroy() override;

    static void ShakeCombo();
    static void Shake(float magnitude, float duration);
};

}  // namespace Velmora::BlockGame
