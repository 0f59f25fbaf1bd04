#pragma once

#include "foundation/utils/Easing.h"

namespace Velmora::Core {

// One queued slow-motion curve on a time source's multiplier, timed in the source's real time.
struct SloMoEffect {
    double startTime = 0.0;
    float duration = 0.0f;
    float begin = 1.0f;
    // End multiplier minus start multiplier.
    float delta = 0.0f;
    Easing::EaseFunction easeFunc;
};

}  // namespace Velmora::Core
