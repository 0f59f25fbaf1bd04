#include "puzzle/drag/LineBurstParticle.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "puzzle/board/LevelRepresentation.h"

namespace Velmora::BlockGame {

void LineBurstParticle::KillTweens() {
    barGrowTween.Kill();
    barFadeTween.Kill();
    flashTween.Kill();
    flashFadeTween.Kill();
}

void LineBurstParticle::Activate(Engine::Color color, bool isHorizontal, const LevelRepresentation* board) {
    KillTweens();
    GetTransform().SetLocalRotation((isHorizontal ? horizontalRotation : verticalRotation).z);
    const Engine::Vector2 cell = board != nullptr ? board->ElementSize() : Engine::Vector2{1.0f, 1.0f};
    const Engine::Vector2 area = board != nullptr ? board->AreaSize() : Engine::Vector2{8.0f, 8.0f};
    const float halfLength = (isHorizontal ? area.x : area.y) / 2.0f;
    const float thickness = isHorizontal ? cell.y : cell.x;

    for (Engine::ParticleSystem* side : {leftParticle.Get(), rightParticle.Get()}) {
        if (side == nullptr) continue;
        side->main.startColor = Engine::MinMaxColor(color);
        side->shape.position = {0.0f, 0.0f, 1.0f};
        side->shape.scale = {0.8f * thickness, halfLength, 0.5f};
        side->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }

    if (Engine::SpriteRenderer* bar = lineRenderer.Get()) {
        bar->SetColor(color);
        bar->SetSize({0.5f * thickness, 1.5f * halfLength});
        Engine::Transform& barTransform = bar->GetTransform();
        barTransform.SetLocalScale({1.0f, 0.0f, 1.0f});
        Engine::Ref<Engine::SpriteRenderer> barRef = bar;
        barGrowTween = Engine::Tween::FromTo(*this, 0.0f, 1.0f, BarGrowTime, [barRef](float y) {
                           if (barRef) barRef->GetTransform().SetLocalScale({1.0f, y, 1.0f});
                       }).SetEasing(Engine::Ease::Type::OutQuint);
        barFadeTween = Engine::Tween::FromTo(*this, color.a, 0.0f, BarFadeTime, [barRef](float alpha) {
                           if (barRef) barRef->SetColor(barRef->GetColor().WithAlpha(alpha));
                       }).SetEasing(Engine::Ease::Type::InQuint);
    }
    if (Engine::SpriteRenderer* outline = outlineRenderer.Get()) {
        outline->SetColor(color.WithAlpha(0.0f));
        outline->SetSize({thickness, 2.0f * halfLength});
    }

    flashTween = Engine::Tween::DelayedCall(*this, FlashDelay, [this, color] {
        if (Engine::SpriteRenderer* outline = outlineRenderer.Get()) {
            outline->SetColor(color.WithAlpha(1.0f));
            Engine::Ref<Engine::SpriteRenderer> outlineRef = outline;
            flashFadeTween = Engine::Tween::FromTo(*this, 1.0f, 0.0f, FlashFadeTime, [outlineRef](float alpha) {
                                 if (outlineRef) outlineRef->SetColor(outlineRef->GetColor().WithAlpha(alpha));
                             }).SetEasing(Engine::Ease::Type::InQuint);
        }
        for (Engine::ParticleSystem* side : {leftParticle.Get(), rightParticle.Get()}) {
            if (side == nullptr) continue;
            side->Simulate(0.0f, true, true);
            side->Play();
        }
    });
}

}  // namespace Velmora::BlockGame
