#pragma once

#include <cstdint>

namespace Engine {

// Which part of the frame steps a tween: the per-frame update (the default), every fixed step,
// or the late update.
enum class TweenRunner : uint8_t {
    Update,
    FixedUpdate,
    LateUpdate,
};

}  // namespace Engine
