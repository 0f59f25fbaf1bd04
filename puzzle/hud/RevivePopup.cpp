#include "puzzle/hud/RevivePopup.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"
#include "shell/ui/UIExtensions.h"

namespace Velmora::BlockGame {

namespace {

constexpr float PushScale = 1.2f;
constexpr float PushTime = 0.1f;
constexpr float SettleTime = 0.2f;

}  // namespace

void RevivePopup::Init() {
    if (Engine::Button* button = reviveButton.Get()) button->OnClick.Subscribe(this, &RevivePopup::OnReviveButtonClicked);
    if (Engine::Image* background = backgroundImage.Get()) {
        UIExtensions::AddEvent(*background, Engine::PointerTriggerType::PointerClick, [this](Engine::PointerEventData&) { OnCloseButtonClicked(); });
    }
}

void RevivePopup::Show(int durationSeconds, SimpleBoolCallback onClosed) {
    closeCallback = std::move(onClosed);
    GetObject().SetActive(true);
    if (fillImage) fillImage->SetFillAmount(1.0f);
    const float duration = static_cast<float>(durationSeconds);
    SetTimerText(duration);
    timerTweenCase.Kill();
    timerTweenCase = Engine::Tween::Custom(*this, duration, [this, duration](float progress) {
                         if (fillImage) fillImage->SetFillAmount(1.0f - progress);
                         SetTimerText(duration * (1.0f - progress));
                     }).OnComplete([this] { OnCloseButtonClicked(); });
    UIController::OnPopupWindowOpened(*this);
}

void RevivePopup::SetTimerText(float secondsLeft) {
    Engine::Text* label = timerText.Get();
    if (label == nullptr) return;
    const std::string text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    if (text == label->GetText()) return;
    label->SetText(text);
    labelTweenCase.Kill();
    Engine::Ref<Engine::Text> labelRef = label;
    labelTweenCase = Engine::Tween::Custom(*this, PushTime + SettleTime, [labelRef](float progress) {
        if (!labelRef) return;
        const float time = progress * (PushTime + SettleTime);
        const float scale = time < PushTime
                                ? Engine::Mathf::LerpUnclamped(1.0f, PushScale, Engine::Ease::Interpolate(Engine::Ease::Type::InQuad, time / PushTime))
                                : Engine::Mathf::LerpUnclamped(PushScale, 1.0f,
                                                               Engine::Ease::Interpolate(Engine::Ease::Type::OutQuad, (time - PushTime) / SettleTime));
        labelRef->GetTransform().SetLocalScale({scale, scale, 1.0f});
    });
}

void RevivePopup::Hide() {
    timerTweenCase.Kill();
    GetObject().SetActive(false);
    UIController::OnPopupWindowClosed(*this);
}

void RevivePopup::OnCloseButtonClicked() {
    Hide();
    if (closeCallback) closeCallback(false);
}

void RevivePopup::OnReviveButtonClicked() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
}

void RevivePopup::OnDestroy() {
    timerTweenCase.Kill();
    labelTweenCase.Kill();
}

}  // namespace Velmora::BlockGame
