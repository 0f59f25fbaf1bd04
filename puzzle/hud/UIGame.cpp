#include "puzzle/hud/UIGame.h"

#include "engine/tween/Tween.h"
#include "puzzle/turn/LevelController.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void UIGame::Init() {
    if (UITargetRequirementsPopup* popup = targetRequirementsPopup.Get()) popup->Init();
    if (BlockGame::RevivePopup* popup = revivePopup.Get()) popup->Init();
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIGame::PlayShowAnimation() {
    if (Engine::CanvasGroup* group = noSpaceCanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->GetObject().SetActive(false);
    }
    UIController::OnPageOpened(*this);
}

void UIGame::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UIGame::ShowPanels(bool classic, bool score, bool collectables) {
    if (targetScorePanelObject) targetScorePanelObject->SetActive(score);
    if (targetCollectablesPanelObject) targetCollectablesPanelObject->SetActive(collectables);
    if (classicPanel) classicPanel->GetObject().SetActive(classic);
}

void UIGame::ActivateClassicModeUI() { ShowPanels(true, false, false); }

void UIGame::ActivateAdventureScoreModeUI(int targetScore) {
    ShowPanels(false, true, false);
    if (UIScoreRequirementsPanel* panel = targetScorePanel.Get()) {
        panel->Init(targetScore);
        LevelController::SetWinCondition(panel);
    }
}

void UIGame::ActivateAdventureCollectableModeUI(const std::vector<RequirementCollectableData>& requirements) {
    ShowPanels(false, false, true);
    if (UICollectablesRequirementsPanel* panel = targetCollectablesPanel.Get()) {
        panel->Init(requirements);
        LevelController::SetWinCondition(panel);
    }
}

void UIGame::ShowNoSpaceLabel() {
    noSpaceTweenCase.Kill();
    Engine::CanvasGroup* group = noSpaceCanvasGroup.Get();
    if (group == nullptr) return;
    group->GetObject().SetActive(true);
    Engine::Ref<Engine::CanvasGroup> groupRef = group;
    noSpaceTweenCase = Engine::Tween::FromTo(*this, group->Alpha(), 1.0f, NoSpaceFadeTime, [groupRef](float alpha) {
        if (groupRef) groupRef->SetAlpha(alpha);
    });
}

void UIGame::HideNoSpaceLabel() {
    noSpaceTweenCase.Kill();
    Engine::CanvasGroup* group = noSpaceCanvasGroup.Get();
    if (group == nullptr) return;
    group->GetObject().SetActive(false);
    group->SetAlpha(0.0f);
}

}  // namespace Velmora::BlockGame
