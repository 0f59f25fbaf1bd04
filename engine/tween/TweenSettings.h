#pragma once

#include <cstddef>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace Engine {

// Start-up configuration of the tween facility: how many tweens each runner expects (room is
// made up front, more still fit) and the table of custom ease curves.
struct TweenSettings {
    std::size_t updateCapacity = 300;
    std::size_t fixedUpdateCapacity = 30;
    std::size_t lateUpdateCapacity = 0;
    std::vector<AnimationCurve> customEasings;
};

}  // namespace Engine
