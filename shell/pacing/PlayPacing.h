#pragma once

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Velmora::BlockGame {

// The pacing of a repeated sound or vibration: plays closer than a minimum delay are skipped,
// and a value (a pitch, an intensity) climbs one step per play through a range while plays
// follow each other within the reset time, starting over after a longer pause. Times are in
// seconds of the caller's clock.
class PlayPacing {
public:
    // False when the play comes too soon; otherwise records it (and steps when stepping).
    bool TakePlay(float now, float minDelay, bool stepping, float resetTime, int steps) {
        if (hasPlayed && now - lastPlayedTime < minDelay) return false;
        if (stepping) {
            step = hasPlayed && now - lastStepTime <= resetTime ? std::min(step + 1, std::max(steps, 0)) : 0;
            lastStepTime = now;
        }
        lastPlayedTime = now;
        hasPlayed = true;
        return true;
    }

    // The value of the current step within range (x at step 0, y at the last step).
    float Value(Engine::Vector2 range, int steps) const {
        return steps > 0 ? Engine::Mathf::Lerp(range.x, range.y, static_cast<float>(step) / static_cast<float>(steps)) : range.x;
    }

    void Reset() { *this = PlayPacing(); }

private:
    float lastPlayedTime = 0.0f;
    bool hasPlayed = false;
    int step = 0;
    float lastStepTime = 0.0f;
};

}  // namespace Velmora::BlockGame
