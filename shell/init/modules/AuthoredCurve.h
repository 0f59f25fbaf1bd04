#pragma once

#include "engine/content/ContentNode.h"
#include "engine/tween/AnimationCurve.h"

namespace Velmora::BlockGame {

// A curve authored in content as an array of keyframes.
Engine::AnimationCurve AuthoredCurve(const Engine::ContentNode& node);

}  // namespace Velmora::BlockGame
