#include "shell/effects/FollowingTextBehavior.h"

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FollowingTextBehavior::Activate(Engine::Object& followed, Engine::Vector3 offset) {
    target = &followed;
    targetOffset = offset;
    Follow();
    tweenCase.Kill();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Engine::Ref<FollowingTextBehavior> self = this;
    tweenCase = Engine::Tween::Custom(*this, settings.scaleTime, [self](float progress) {
        const float grown = self->settings.scaleCurve ? self->settings.scaleCurve->Evaluate(progress) : progress;
        self->GetTransform().SetLocalScale(self->defaultScale * grown);
    });
}

void FollowingTextBehavior::LateUpdate() { Follow(); }

void FollowingTextBehavior::OnDisable() {
    FloatingTextBaseBehavior::OnDisable();
    target.Reset();
}

void FollowingTextBehavior::Follow() {
    if (target) GetTransform().SetPosition(target->GetTransform().Position() + targetOffset);
}

}  // namespace Velmora::BlockGame
