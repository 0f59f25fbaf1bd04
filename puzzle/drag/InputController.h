#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector2.h"

namespace Velmora::BlockGame {

// The pointer of the "Game" scene: reads the "Point" action (screen pixels from the lower-left
// corner) every frame, ahead of the game's other components, and offers the "Click" action
// (pressed or released this frame). The static state belongs to the scene and to the controller
// that woke last in it. Main thread.
class InputController final : public Engine::Component {
public:
    static constexpr int Order = -1;

    int ExecutionOrder() const override { return Order; }
    void Awake() override;
    void Update() override;

    static Engine::Vector2 MousePosition();
    // Null while no controller is awake.
    static const Engine::InputAction* ClickAction();

private:
    Engine::InputAction* mousePositionAction = nullptr;
    Engine::InputAction* clickAction = nullptr;
};

}  // namespace Velmora::BlockGame
