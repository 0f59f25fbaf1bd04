#include "puzzle/hud/UITargetRequirementsPopup.h"

#include <string>

#include "engine/tween/Tween.h"
#include "puzzle/hud/RowLayout.h"
#include "puzzle/hud/UICollectablesRequirementsPanel.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/hud/UIScoreRequirementsPanel.h"
#include "puzzle/levels/AdventureModeLevelData.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void UITargetRequirementsPopup::Init() {
    Engine::CanvasGroup* group = GetObject().GetComponent<Engine::CanvasGroup>();
    canvasGroup = group != nullptr ? group : &GetObject().AddComponent<Engine::CanvasGroup>();
    canvasGroup->SetAlpha(0.0f);
    GetObject().SetActive(false);
    gameUI = UIController::GetPage<UIGame>();
}

void UITargetRequirementsPopup::Show(const AdventureModeLevelData& level) {
    GetObject().SetActive(true);
    fadeTween.Kill();
    if (canvasGroup) {
        Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
        fadeTween = Engine::Tween::FromTo(*this, canvasGroup->Alpha(), 1.0f, FadeTime, [group](float alpha) {
            if (group) group->SetAlpha(alpha);
        });
    }
    UIController::OnPopupWindowOpened(*this);

    if (scoreContainerTransform) scoreContainerTransform->GetObject().SetActive(false);
    if (collectablesContainerTransform) collectablesContainerTransform->GetObject().SetActive(false);

    switch (level.RequirementType()) {
        case LevelRequirementType::Score:
            if (scoreContainerTransform) scoreContainerTransform->GetObject().SetActive(true);
            if (titleText) titleText->SetText(SCORE_TITLE);
            if (scoreText) scoreText->SetText(std::to_string(level.RequirementScore()));
            if (UIGame* page = gameUI.Get(); page != nullptr && page->TargetScorePanel() != nullptr) {
                if (UITargetScoreText* bar = page->TargetScorePanel()->TargetScoreText()) bar->DisableTargetScore();
            }
            break;
        case LevelRequirementType::Collectables:
            if (collectablesContainerTransform) {
                collectablesContainerTransform->GetObject().SetActive(true);
                if (titleText) titleText->SetText(COLLECTABLES_TITLE);
                collectablesRequirementElements.clear();
                for (const RequirementCollectableData& requirement : level.RequirementCollectables()) {
                    if (!collectableTemplate) break;
                    Engine::Object& copy = Engine::Object::Instantiate(*collectableTemplate, &collectablesContainerTransform->GetTransform());
                    copy.SetActive(true);
                    if (auto* cell = copy.GetComponent<UICollectableRequirementElement>()) {
                        cell->Init(requirement);
                        collectablesRequirementElements.emplace_back(cell);
                    }
                }
                RowLayout::Arrange(collectablesContainerTransform->GetTransform(), elementSpacing);
            }
            break;
        case LevelRequirementType::Battle:
            break;
    }

    closeTween.Kill();
    const AdventureModeLevelData* shown = &level;
    closeTween = Engine::Tween::DelayedCall(*this, ShowTime, [this, shown] {
        SendGoalToHud(*shown);
        GetObject().SetActive(false);
        UIController::OnPopupWindowClosed(*this);
    });
}

void UITargetRequirementsPopup::SendGoalToHud(const AdventureModeLevelData& level) {
    UIGame* page = gameUI.Get();
    if (page == nullptr) return;
    if (level.RequirementType() == LevelRequirementType::Score) {
        UIScoreRequirementsPanel* panel = page->TargetScorePanel();
        if (panel == nullptr || !scoreContainerTransform) return;
        Engine::Ref<UIScoreRequirementsPanel> panelRef = panel;
        panel->SpawnFloatingScore(scoreContainerTransform->GetTransform().Position(), [panelRef] {
            if (panelRef && panelRef->TargetScoreText() != nullptr) panelRef->TargetScoreText()->EnableTargetScore();
        });
    } else if (level.RequirementType() == LevelRequirementType::Collectables) {
        UICollectablesRequirementsPanel* panel = page->TargetCollectablesPanel();
        if (panel == nullptr) return;
        for (const auto& cell : collectablesRequirementElements) {
            if (!cell || cell->CollectableData() == nullptr) continue;
            panel->SpawnFloatingCollectable(*cell->CollectableData(), cell->GetTransform().Position(), [](UICollectableRequirementElement* reached) {
                if (reached != nullptr) reached->ShowAmount();
            });
        }
    }
}

}  // namespace Velmora::BlockGame
