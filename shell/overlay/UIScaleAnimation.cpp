#include "shell/overlay/UIScaleAnimation.h"

#include <optional>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

namespace {

constexpr float GrowShare = 0.64f;
constexpr float SettleShare = 0.36f;

Engine::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

}  // namespace

bool UIScaleAnimation::CheckTarget(const SimpleCallback& onCompleted) {
    if (target) return true;
    Debug::LogError("[UI Scale Animation] The transform is missing.");
    if (onCompleted) onCompleted();
    return false;
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    if (!CheckTarget(onCompleted)) return;
    scaleTweenCase.Kill();
    Engine::Transform& transform = target->GetTransform();
    if (immediately) {
        transform.SetLocalScale(Uniform(1.0f));
        if (onCompleted) onCompleted();
        return;
    }
    transform.SetLocalScale(Uniform(0.0f));
    Engine::Ref<Engine::Object> object = target;
    // One tween for both legs, so Kill and Complete always act on the whole animation.
    scaleTweenCase = Engine::Tween::Custom(*target, duration, [object, scaleMultiplier](float progress) {
                         float scale;
                         if (progress < GrowShare) {
                             const float eased = Engine::Ease::Interpolate(Engine::Ease::Type::OutCubic, progress / GrowShare);
                             scale = Engine::Mathf::LerpUnclamped(0.0f, scaleMultiplier, eased);
                         } else {
                             const float eased =
                                 Engine::Ease::Interpolate(Engine::Ease::Type::InCubic, (progress - GrowShare) / SettleShare);
                             scale = Engine::Mathf::LerpUnclamped(scaleMultiplier, 1.0f, eased);
                         }
                         object->GetTransform().SetLocalScale(Uniform(scale));
                     }).SetDelay(delay);
    if (onCompleted) scaleTweenCase.OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    if (!CheckTarget(onCompleted)) return;
    scaleTweenCase.Kill();
    if (immediately) {
        target->GetTransform().SetLocalScale(Uniform(0.0f));
        if (onCompleted) onCompleted();
        return;
    }
    Engine::Ref<Engine::Object> object = target;
    scaleTweenCase = Engine::Tween::Custom(*target, duration, [object, scaleMultiplier, start = std::optional<Engine::Vector3>{}](
                                                                  float progress) mutable {
                         Engine::Transform& transform = object->GetTransform();
                         // The swell starts from wherever the scale is when the tween begins.
                         if (!start) start = transform.LocalScale();
                         if (progress < SettleShare) {
                             const float eased = Engine::Ease::Interpolate(Engine::Ease::Type::OutCubic, progress / SettleShare);
                             transform.SetLocalScale(Engine::Vector3::LerpUnclamped(*start, Uniform(scaleMultiplier), eased));
                         } else {
                             const float eased =
                                 Engine::Ease::Interpolate(Engine::Ease::Type::InCubic, (progress - SettleShare) / GrowShare);
                             transform.SetLocalScale(Uniform(Engine::Mathf::LerpUnclamped(scaleMultiplier, 0.0f, eased)));
                         }
                     }).SetDelay(delay);
    if (onCompleted) scaleTweenCase.OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Unload() { scaleTweenCase.Kill(); }

}  // namespace Velmora::BlockGame
