#include "shell/overlay/FadeOverlayPanel.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FadeOverlayPanel::Init() {
    canvas = GetObject().GetComponent<Engine::Canvas>();
    Engine::CanvasGroup* group = GetObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = &GetObject().AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    canvasGroup = group;
}

void FadeOverlayPanel::Clear() { tweenCase.Kill(); }

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    FadeTo(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    FadeTo(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::FadeTo(float alpha, float duration, Engine::Ease::Type easing, SimpleCallback onCompleted) {
    tweenCase.Kill();
    if (!canvasGroup) {
        if (onCompleted) onCompleted();
        return;
    }
    Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    tweenCase = Engine::Tween::To(
                    *canvasGroup, [group] { return group->Alpha(); }, alpha, duration,
                    [group](float value) { group->SetAlpha(value); })
                    .SetEasing(easing)
                    .SetUnscaledTime();
    if (onCompleted) tweenCase.OnComplete(std::move(onCompleted));
}

void FadeOverlayPanel::SetState(bool value) {
    if (canvas) canvas->SetEnabled(value);
}

void FadeOverlayPanel::SetLoadingState(bool value) {
    if (loadingObject) loadingObject->SetActive(value);
}

}  // namespace Velmora::BlockGame
