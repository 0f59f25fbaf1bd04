#include "puzzle/score/FloatingTextMotion.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FloatingTextMotion::Awake() { defaultScale = GetTransform().LocalScale(); }

void FloatingTextMotion::OnDestroy() {
    scaleTween.Kill();
    moveTween.Kill();
}

void FloatingTextMotion::StartMotion(const std::string& text, Engine::Color color, std::function<void()> motionDone) {
    if (Engine::TextMesh* label = Text()) {
        label->SetText(text);
        label->SetColor(color);
    }
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(Engine::Vector3::Zero());
    auto remaining = std::make_shared<int>(2);
    auto finishOne = [remaining, motionDone = std::move(motionDone)] {
        if (--*remaining == 0 && motionDone) motionDone();
    };
    scaleTween = Engine::Tween::FromTo(*this, Engine::Vector3::Zero(), defaultScale, scaleTime,
                                       [this](Engine::Vector3 scale) { GetTransform().SetLocalScale(scale); })
                     .OnComplete(finishOne);
    if (scaleAnimationCurve) scaleTween.SetCurveEasing(scaleAnimationCurve);
    const Engine::Vector3 start = transform.Position();
    moveTween = Engine::Tween::FromTo(*this, start, start + offset, time, [this](Engine::Vector3 position) { GetTransform().SetPosition(position); })
                    .SetEasing(easing)
                    .OnComplete(finishOne);
}

}  // namespace Velmora::BlockGame
