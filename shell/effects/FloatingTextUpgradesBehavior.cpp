#include "shell/effects/FloatingTextUpgradesBehavior.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

namespace {

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void FloatingTextUpgradesBehavior::Awake() {
    FloatingTextBaseBehavior::Awake();
    if (container) containerScale = container->GetTransform().LocalScale();
}

void FloatingTextUpgradesBehavior::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void FloatingTextUpgradesBehavior::Activate(const std::string& text, float scaleMultiplier, Engine::Color color) {
    ApplyText(text, color);
    tweenCase.Kill();
    target.Reset();
    const Engine::Vector3 scale = containerScale * scaleMultiplier;
    const float total = std::max({settings.time, settings.scaleTime, settings.fadeDelay + settings.fadeTime});
    Show(0.0f, total, scale, color);
    Engine::Ref<FloatingTextUpgradesBehavior> self = this;
    tweenCase = Engine::Tween::Custom(*this, total, [self, total, scale, color](float progress) { self->Show(progress, total, scale, color); })
                    .OnComplete([self] {
                        if (self) self->Finish();
                    });
}

void FloatingTextUpgradesBehavior::Show(float progress, float total, Engine::Vector3 scale, Engine::Color textColor) {
    const float elapsed = progress * total;
    const float alpha = 1.0f - ProgressAfter(elapsed, settings.fadeDelay, settings.fadeTime);
    if (container) {
        Engine::Transform& transform = container->GetTransform();
        const float moved = Engine::Ease::Interpolate(settings.easing, ProgressAfter(elapsed, 0.0f, settings.time));
        transform.SetLocalPosition(settings.offset * moved);
        const float grown = settings.scaleCurve ? settings.scaleCurve->Evaluate(ProgressAfter(elapsed, 0.0f, settings.scaleTime)) : 1.0f;
        transform.SetLocalScale(scale * grown);
    }
    if (Engine::TextMesh* text = TextRef()) text->SetColor(WithAlpha(textColor, textColor.a * alpha));
    if (icon) icon->SetColor(WithAlpha(icon->GetColor(), alpha));
}

float FloatingTextUpgradesBehavior::ProgressAfter(float elapsed, float start, float length) {
    return elapsed <= start ? 0.0f : PartProgress(elapsed - start, length);
}

void FloatingTextUpgradesBehavior::FixToTarget(Engine::Object& followed, Engine::Vector3 offset) {
    target = &followed;
    targetOffset = offset;
    LateUpdate();
}

void FloatingTextUpgradesBehavior::LateUpdate() {
    if (target) GetTransform().SetPosition(target->GetTransform().Position() + targetOffset);
}

void FloatingTextUpgradesBehavior::OnDisable() {
    FloatingTextBaseBehavior::OnDisable();
    target.Reset();
}

}  // namespace Velmora::BlockGame
