#pragma once

#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

// The input actions "Point" and "Click". Devices (SDL, tests) feed raw pointer events at any
// time on the main thread; they are applied at the start of the next frame, so edges last
// exactly one frame. A press and release within one frame both show as edges of that frame.
class Input {
public:
    static Input& Current();

    InputAction& Point() { return point; }
    InputAction& Click() { return click; }
    // Looks an action up by its name ("Point" or "Click"); null for others.
    InputAction* FindAction(const std::string& name);

    void FeedPointerPosition(Vector2 screenPosition);
    void FeedButton(bool pressed);

    // Called by the frame loop once per frame before any component runs.
    void BeginFrame();

private:
    struct PendingButton {
        bool pressed;
    };

    InputAction point{"Point"};
    InputAction click{"Click"};
    Vector2 pendingPosition{};
    bool positionPending = false;
    std::vector<PendingButton> pendingButtons;
};

}  // namespace Engine
