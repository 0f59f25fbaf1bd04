#pragma once

#include "engine/content/ContentNode.h"
#include "engine/render/Gradient.h"

namespace Velmora::BlockGame {

// A colour ramp authored in content:
//     {"colors": [{"time": 0, "color": "#FFFFFF"}, ...], "alphas": [{"time": 0, "alpha": 1}, ...],
//      "mode": "Blend" | "Fixed"}
// Both lists may be left out (opaque white); times and alphas lie in [0, 1].
Engine::Gradient AuthoredGradient(const Engine::ContentNode& node);

}  // namespace Velmora::BlockGame
