#include "puzzle/devpanel/DevPanel.h"

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "puzzle/devpanel/DevPanelEnabler.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/ui/UIExtensions.h"

namespace Velmora::BlockGame {

void DevPanel::Awake() {
    canvas = GetObject().GetComponent<Engine::Canvas>();
    if (Engine::Object* button = panelToggleButton.Get()) {
        Engine::CanvasGroup* group = button->GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) group = &button->AddComponent<Engine::CanvasGroup>();
        toggleCanvasGroup = group;
        group->SetAlpha(toggle.ToggleAlpha());
        UIExtensions::AddEvent(*button, Engine::PointerTriggerType::PointerDown, [this](Engine::PointerEventData&) { OnToggleButtonPointerDown(); });
        UIExtensions::AddEvent(*button, Engine::PointerTriggerType::PointerUp, [this](Engine::PointerEventData&) { OnToggleButtonPointerUp(); });
    }
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
    GetObject().SetActive(DevPanelEnabler::IsActive());
}

void DevPanel::OnEnable() {
    if (canvas) canvas->SetEnabled(true);
    DisablePanel();
    DevPanelEnabler::StateChanged().Subscribe(this, &DevPanel::OnDevPanelStateChanged);
}

void DevPanel::OnDisable() {
    if (canvas) canvas->SetEnabled(false);
    DevPanelEnabler::StateChanged().Unsubscribe(this, &DevPanel::OnDevPanelStateChanged);
    DisablePanel();
}

void DevPanel::OnDestroy() {
    DevPanelEnabler::StateChanged().Unsubscribe(this, &DevPanel::OnDevPanelStateChanged);
    KillTweens();
}

void DevPanel::Update() {
    const bool wasHidden = toggle.IsHidden();
    toggle.Update(Engine::Time::TimeSinceStart());
    if (toggle.IsHidden() != wasHidden && toggleCanvasGroup) toggleCanvasGroup->SetAlpha(toggle.ToggleAlpha());
}

void DevPanel::KillTweens() {
    for (Engine::TweenCase& tween : tweenCases) tween.Kill();
}

void DevPanel::DisablePanel() {
    toggle.DisablePanel();
    if (buttonsContainer) buttonsContainer->GetObject().SetActive(false);
    KillTweens();
}

void DevPanel::OnDevPanelStateChanged(bool value) { GetObject().SetActive(value); }

void DevPanel::OnToggleButtonPointerDown() { toggle.OnToggleButtonPointerDown(Engine::Time::TimeSinceStart()); }

void DevPanel::OnToggleButtonPointerUp() {
    const bool wasDisplayed = toggle.IsButtonsDisplayed();
    if (!toggle.OnToggleButtonPointerUp()) return;
    Engine::RectTransform* container = buttonsContainer.Get();
    if (container == nullptr) return;
    if (wasDisplayed) {
        container->GetObject().SetActive(false);
        return;
    }
    container->GetObject().SetActive(true);
    KillTweens();
    const std::vector<Engine::Transform*>& children = container->GetTransform().Children();
    std::vector<bool> active;
    active.reserve(children.size());
    for (const Engine::Transform* child : children) active.push_back(child->GetObject().ActiveSelf());
    const std::vector<std::optional<float>> delays = DevPanelToggle::StaggerDelays(active);
    tweenCases.assign(children.size(), Engine::TweenCase{});
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!delays[i]) continue;
        Engine::Transform* child = children[i];
        child->SetLocalScale({0.0f, 0.0f, 1.0f});
        tweenCases[i] = Engine::Tween::FromTo(child->GetObject(), 0.0f, 1.0f, ScaleInDuration,
                                              [child](float scale) { child->SetLocalScale({scale, scale, 1.0f}); })
                            .SetDelay(*delays[i])
                            .SetEasing(Engine::Ease::Type::OutCirc);
    }
}

}  // namespace Velmora::BlockGame
