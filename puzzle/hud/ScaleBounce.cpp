#include "puzzle/hud/ScaleBounce.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void ScaleBounce::Play(float duration, float strength) {
    Engine::Object* object = target.Get();
    if (object == nullptr) return;
    tweenCase.Complete();
    Engine::Ref<Engine::Object> bounced = object;
    tweenCase = Engine::Tween::Custom(*object, duration, [bounced, strength](float progress) {
        // Up fast, down softly: a sine hump leaning on its first half.
        const float scale = 1.0f + strength * std::sin(Engine::Mathf::Pi * std::sqrt(progress));
        bounced->GetTransform().SetLocalScale({scale, scale, 1.0f});
    });
}

}  // namespace Velmora::BlockGame
