#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"

namespace Velmora::BlockGame {

// A short pop of an object's scale (up by `strength` and back to 1), for labels and cells that
// react to a change. A new pop replaces the running one; it dies with its object. Main thread.
class ScaleBounce {
public:
    static constexpr float DefaultDuration = 0.3f;
    static constexpr float DefaultStrength = 0.25f;

    ScaleBounce() = default;
    explicit ScaleBounce(Engine::Object& target_) : target(&target_) {}

    void Play(float duration = DefaultDuration, float strength = DefaultStrength);

private:
    Engine::Ref<Engine::Object> target;
    Engine::TweenCase tweenCase;
};

}  // namespace Velmora::BlockGame
