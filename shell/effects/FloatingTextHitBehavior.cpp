#include "shell/effects/FloatingTextHitBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

namespace {

// The height left of a text tipped back by the angle, seen from the front.
float Foreshortening(float tiltDegrees) { return std::cos(tiltDegrees * std::numbers::pi_v<float> / 180.0f); }

}  // namespace

void FloatingTextHitBehavior::Activate(const std::string& text, float scaleMultiplier, Engine::Color color) {
    ApplyText(text, color);
    tweenCase.Kill();
    const Engine::Vector3 restScale = defaultScale * scaleMultiplier;
    const float startScale = settings.startScale;
    const float turn = Engine::Random::Range(0, 2) == 0 ? -TurnDegrees : TurnDegrees;

    auto pose = [restScale, startScale, turn](Engine::Transform& transform, float straightened, float shrunk) {
        const float tilt = Engine::Mathf::LerpUnclamped(TiltDegrees, 0.0f, straightened);
        const float size = Engine::Mathf::LerpUnclamped(startScale, 1.0f, shrunk);
        transform.SetLocalRotation(Engine::Mathf::LerpUnclamped(turn, 0.0f, straightened));
        transform.SetLocalScale({restScale.x * size, restScale.y * size * Foreshortening(tilt), restScale.z * size});
    };
    pose(GetTransform(), 0.0f, 0.0f);

    const float total = std::max(settings.time, settings.scaleTime);
    const Settings timing = settings;
    Engine::Ref<FloatingTextHitBehavior> self = this;
    tweenCase = Engine::Tween::Custom(*this, total,
                                      [self, pose, timing, total](float progress) {
                                          const float elapsed = progress * total;
                                          pose(self->GetTransform(), PartProgress(elapsed, timing.time),
                                               PartProgress(elapsed, timing.scaleTime));
                                      })
                    .SetDelay(settings.delay)
                    .OnComplete([self, timing] {
                        if (!self) return;
                        self->tweenCase = Engine::Tween::DelayedCall(*self, timing.disableDelay, [self] {
                            if (self) self->Finish();
                        });
                    });
}

}  // namespace Velmora::BlockGame
