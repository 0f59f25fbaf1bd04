#include "shell/ui/SystemMessage.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/logging/Debug.h"
#include "shell/ui/UIExtensions.h"
#include "shell/ui/UIUtils.h"

namespace Velmora::BlockGame {

namespace {

struct SystemMessageState {
    explicit SystemMessageState(Engine::Runtime&) {}
    Engine::Ref<SystemMessage> floatingMessage;
};

SystemMessageState& State() { return Engine::Runtime::Current().GetService<SystemMessageState>(); }

}  // namespace

SystemMessage* SystemMessage::FloatingMessage() { return State().floatingMessage.Get(); }

void SystemMessage::Start() {
    SystemMessageState& state = State();
    if (state.floatingMessage) return;
    state.floatingMessage = this;
    if (Engine::CanvasScaler* scaler = GetObject().GetComponent<Engine::CanvasScaler>()) UIUtils::MatchSize(*scaler);
    if (messagePanelRectTransform) {
        Engine::Object& panel = messagePanelRectTransform->GetObject();
        Engine::CanvasGroup* group = panel.GetComponent<Engine::CanvasGroup>();
        messagePanelCanvasGroup = group != nullptr ? group : &panel.AddComponent<Engine::CanvasGroup>();
    }
    if (messageText) UIExtensions::AddEvent(*messageText, Engine::PointerTriggerType::PointerClick, [this](Engine::PointerEventData&) { OnPanelClicked(); });
    if (loadingPanelObject) loadingPanelObject->SetActive(false);
    SetMessagePanelActive(false);
}

void SystemMessage::Update() {
    if (!isLoadingActive || !loadingIconRectTransform) return;
    Engine::Transform& icon = loadingIconRectTransform->GetTransform();
    icon.SetLocalRotation(icon.LocalRotation() + LoadingIconSpeed * Engine::Time::UnscaledDeltaTime());
}

void SystemMessage::OnDestroy() {
    animationTweenCase.Kill();
    SystemMessageState& state = State();
    if (state.floatingMessage.Get() == this) state.floatingMessage.Reset();
}

void SystemMessage::ShowMessage(const std::string& message, float duration) {
    SystemMessage* panel = FloatingMessage();
    if (panel == nullptr) {
        Debug::Log("[System Message]: " + message);
        Debug::LogError("[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    if (panel->isLoadingActive) return;
    panel->animationTweenCase.Kill();
    if (panel->messageText) panel->messageText->SetText(message);
    panel->SetMessagePanelActive(true);
    if (panel->messagePanelCanvasGroup) panel->messagePanelCanvasGroup->SetAlpha(1.0f);
    panel->FadeOut(FadeOutTime, duration);
}

void SystemMessage::OnPanelClicked() {
    animationTweenCase.Kill();
    FadeOut(ClickFadeTime, 0.0f);
}

void SystemMessage::FadeOut(float duration, float delay) {
    Engine::Ref<Engine::CanvasGroup> group = messagePanelCanvasGroup;
    if (!group) {
        animationTweenCase = Engine::Tween::DelayedCall(*this, delay, [this] { SetMessagePanelActive(false); }).SetUnscaledTime();
        return;
    }
    animationTweenCase = Engine::Tween::To(
                             *this, [group] { return group->Alpha(); }, 0.0f, duration, [group](float alpha) { group->SetAlpha(alpha); })
                             .SetEasing(Engine::Ease::Type::OutCirc)
                             .SetDelay(delay)
                             .SetUnscaledTime()
                             .OnComplete([this] { SetMessagePanelActive(false); });
}

void SystemMessage::SetMessagePanelActive(bool active) {
    if (messagePanelRectTransform) messagePanelRectTransform->GetObject().SetActive(active);
}

void SystemMessage::ShowLoadingPanel() {
    SystemMessage* panel = FloatingMessage();
    if (panel == nullptr || panel->isLoadingActive) return;
    panel->animationTweenCase.Kill();
    panel->SetMessagePanelActive(false);
    panel->isLoadingActive = true;
    if (panel->loadingPanelObject) panel->loadingPanelObject->SetActive(true);
}

void SystemMessage::ChangeLoadingMessage(const std::string& message) {
    SystemMessage* panel = FloatingMessage();
    if (panel != nullptr && panel->loadingStatusText) panel->loadingStatusText->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    SystemMessage* panel = FloatingMessage();
    if (panel == nullptr) return;
    panel->isLoadingActive = false;
    if (panel->loadingPanelObject) panel->loadingPanelObject->SetActive(false);
}

}  // namespace Velmora::BlockGame
