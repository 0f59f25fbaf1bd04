#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

class Trackable;
class TweenSystem;

// Handle of one running tween or delayed call (main thread). Setters return the handle so a tween
// is configured where it is made. Once the tween has finished, was killed, or its runtime is
// gone, every operation is a no-op and IsActive is false; a default handle is such a handle.
class TweenCase {
public:
    TweenCase() = default;

    TweenCase& SetEasing(Ease::Type type);
    TweenCase& SetCurveEasing(AnimationCurve curve);
    TweenCase& SetCurveEasing(std::shared_ptr<const AnimationCurve> curve);
    // Seconds to wait before the tween starts; a from-current tween reads its start then.
    TweenCase& SetDelay(float seconds);
    // Unscaled time keeps running while the time scale is 0 (the fixed-step runner always uses
    // the fixed step).
    TweenCase& SetUnscaledTime(bool unscaled = true);
    TweenCase& SetRunner(TweenRunner runner);
    // Binds the tween to an engine object or component: once that is destroyed the tween is killed
    // without completing, so none of its callbacks runs on freed state.
    TweenCase& SetOwner(const Trackable& owner);
    // Runs once, after the end value is set, when the tween ends or is completed early.
    TweenCase& OnComplete(std::function<void()> callback);

    // Stops without touching the value again; no callback runs.
    void Kill();
    // Jumps to the end value and runs the completion callback once, also from inside the tween's
    // own step or callbacks.
    void Complete();
    void Pause();
    void Resume();
    // Starts over from zero (delay included), keeping its pause state.
    void Restart();

    bool IsActive() const;
    bool IsPaused() const;

private:
    friend class TweenSystem;

    uint64_t system = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace Engine
