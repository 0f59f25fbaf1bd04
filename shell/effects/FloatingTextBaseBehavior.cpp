#include "shell/effects/FloatingTextBaseBehavior.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"

namespace Velmora::BlockGame {

void FloatingTextBaseBehavior::Awake() { defaultScale = GetTransform().LocalScale(); }

void FloatingTextBaseBehavior::OnDisable() { tweenCase.Kill(); }

float FloatingTextBaseBehavior::PartProgress(float elapsed, float length) {
    return length > 0.0f ? std::min(elapsed / length, 1.0f) : 1.0f;
}

void FloatingTextBaseBehavior::Activate(const std::string& text, float, Engine::Color color) {
    ApplyText(text, color);
    InvokeCompleteEvent();
}

void FloatingTextBaseBehavior::InvokeCompleteEvent() {
    if (!onAnimationCompleted) return;
    SimpleCallback callback = std::move(onAnimationCompleted);
    onAnimationCompleted = nullptr;
    callback();
}

void FloatingTextBaseBehavior::ApplyText(const std::string& text, Engine::Color color) {
    if (!textRef) return;
    textRef->SetText(text);
    textRef->SetColor(color);
}

void FloatingTextBaseBehavior::Finish() {
    GetObject().SetActive(false);
    InvokeCompleteEvent();
}

}  // namespace Velmora::BlockGame
