#include "shell/effects/FloatingTextBehavior.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FloatingTextBehavior::Activate(const std::string& text, float scaleMultiplier, Engine::Color color) {
    ApplyText(text, color);
    tweenCase.Kill();
    const Engine::Vector3 start = GetTransform().Position();
    const Engine::Vector3 scale = defaultScale * scaleMultiplier;
    const float total = std::max(settings.time, settings.scaleTime);
    Engine::Ref<FloatingTextBehavior> self = this;
    tweenCase = Engine::Tween::Custom(*this, total,
                                      [self, start, scale, total](float progress) {
                                          const Settings& s = self->settings;
                                          const float elapsed = progress * total;
                                          const float moved = Engine::Ease::Interpolate(s.easing, PartProgress(elapsed, s.time));
                                          Engine::Transform& transform = self->GetTransform();
                                          transform.SetPosition(start + s.offset * moved);
                                          const float grown = s.scaleCurve ? s.scaleCurve->Evaluate(PartProgress(elapsed, s.scaleTime)) : 1.0f;
                                          transform.SetLocalScale(scale * grown);
                                      })
                    .OnComplete([self] {
                        if (self) self->Finish();
                    });
}

}  // namespace Velmora::BlockGame
