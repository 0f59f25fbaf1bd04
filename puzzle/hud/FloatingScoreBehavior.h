#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenCase.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// The token that carries a level's target score from the goal popup to the HUD: it flies to a
// world position over `duration` seconds along `movementCurve`, calls back on arrival and goes
// away. Main thread.
class FloatingScoreBehavior final : public Engine::Component {
public:
    // Authored with the token template; without a curve the flight is an ease-in-out.
    std::shared_ptr<const Engine::AnimationCurve> movementCurve;
    float duration = 0.5f;

    void Init(Engine::Vector3 targetWorldPosition, SimpleCallback onArrived);
    void OnDestroy() override { moveTween.Kill(); }

private:
    Engine::TweenCase moveTween;
};

}  // namespace Velmora::BlockGame
