#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

// One named input action: a value ("Point", screen pixels from the lower-left corner) or a
// button ("Click") with pressed/released edges for the current frame.
class InputAction {
public:
    explicit InputAction(std::string name_) : name(std::move(name_)) {}

    const std::string& Name() const { return name; }
    Vector2 ReadValue() const { return value; }
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const { return pressedThisFrame; }
    bool WasReleasedThisFrame() const { return releasedThisFrame; }

private:
    friend class Input;

    std::string name;
    Vector2 value{};
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace Engine
