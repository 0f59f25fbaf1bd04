#pragma once

#include "engine/math/Vector2.h"
#include "shell/pacing/PlayPacing.h"

namespace Velmora::BlockGame {

// Per-use vibration settings, authored where a vibration is played: a duration and intensity
// and, with advanced settings, a minimum delay between plays and an intensity that climbs in
// steps while plays follow each other closely. Main thread.
class HapticHandler {
public:
    float duration = 0.05f;  // seconds
    float intensity = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;  // seconds
    bool dynamicIntensity = false;
    Engine::Vector2 intensityRange{0.0f, 1.0f};
    int intensitySteps = 1;
    float intensityResetTime = 0.0f;  // seconds

    void Play();

    // The intensity the next play would use (advances no step).
    float CurrentIntensity() const;

private:
    PlayPacing pacing;
};

}  // namespace Velmora::BlockGame
