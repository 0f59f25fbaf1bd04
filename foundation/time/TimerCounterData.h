#pragma once

#include <cstdint>

namespace Velmora::Core {

// Settings of a TimeCounter: how many attempts and how long each counts down, in seconds.
struct TimerCounterData {
    TimerCounterData() = default;
    TimerCounterData(int32_t maximumAttempts, float initialDuration) : MaxAttempts(maximumAttempts), InitialDuration(initialDuration) {}

    int32_t MaxAttempts = 0;
    float InitialDuration = 0.0f;
};

}  // namespace Velmora::Core
