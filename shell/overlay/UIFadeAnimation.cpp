#include "shell/overlay/UIFadeAnimation.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

UIFadeAnimation::UIFadeAnimation(Engine::Object& object) {
    Engine::CanvasGroup* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = &object.AddComponent<Engine::CanvasGroup>();
    fadeCanvasGroup = group;
}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    if (!fadeCanvasGroup) {
        Debug::LogError("[UI Fade Animation] The canvas group is missing.");
        if (onCompleted) onCompleted();
        return;
    }
    fadeTweenCase.Kill();
    if (immediately) {
        fadeCanvasGroup->SetAlpha(to);
        if (onCompleted) onCompleted();
        return;
    }
    fadeCanvasGroup->SetAlpha(from);
    Engine::Ref<Engine::CanvasGroup> group = fadeCanvasGroup;
    fadeTweenCase = Engine::Tween::FromTo(*fadeCanvasGroup, from, to, duration, [group](float alpha) { group->SetAlpha(alpha); })
                        .SetDelay(delay)
                        .SetUnscaledTime();
    if (onCompleted) fadeTweenCase.OnComplete(std::move(onCompleted));
}

}  // namespace Velmora::BlockGame
