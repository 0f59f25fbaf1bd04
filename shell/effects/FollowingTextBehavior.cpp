#include "shell/effects/FollowingTextBehavior.h"

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FollowingTextBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FollowingTextBehavior::Activate(Engine::Object& followed, Engine::Vector3 offset) {
    target = &followed;
    targetOffset = offset;
    Follow();
    scaleTweenCase.Kill();
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
    Engine::Ref<FollowingTextBehavior> self = this;
    scaleTweenCase = Engine::Tween::Custom(*this, settings.scaleTime, [self](float progress) {
        const float grown = self->settings.scaleCurve ? self->settings.scaleCurve->Evaluate(progress) : progress;
        self->GetTransform().SetLocalScale(self->defaultScale * grown);
    });
}

void FollowingTextBehavior::LateUpdate() { Follow(); }

void FollowingTextBehavior::OnDisable() {
    scaleTweenCase.Kill();
    target.Reset();
}

void FollowingTextBehavior::Follow() {
    if (target) GetTransform().SetPosition(target->GetTransform().Position() + targetOffset);
}

}  // namespace Velmora::BlockGame
