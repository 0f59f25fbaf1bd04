#include "puzzle/hud/FloatingScoreBehavior.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FloatingScoreBehavior::Init(Engine::Vector3 targetWorldPosition, SimpleCallback onArrived) {
    moveTween.Kill();
    const Engine::Vector3 start = GetTransform().Position();
    moveTween = Engine::Tween::FromTo(*this, start, targetWorldPosition, duration, [this](Engine::Vector3 position) {
        GetTransform().SetPosition(position);
    });
    if (movementCurve) {
        moveTween.SetCurveEasing(movementCurve);
    } else {
        moveTween.SetEasing(Engine::Ease::Type::InOutCubic);
    }
    moveTween.OnComplete([this, onArrived = std::move(onArrived)] {
        if (onArrived) onArrived();
        Engine::Object::Destroy(&GetObject());
    });
}

}  // namespace Velmora::BlockGame
