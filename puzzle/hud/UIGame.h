#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/RevivePopup.h"
#include "puzzle/hud/UIClassicModePanel.h"
#include "puzzle/hud/UICollectablesRequirementsPanel.h"
#include "puzzle/hud/UIScoreRequirementsPanel.h"
#include "puzzle/hud/UITargetRequirementsPopup.h"
#include "puzzle/levels/RequirementCollectableData.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// The in-game page (the HUD of the "Game" scene): one goal panel per kind of level, of which
// the level loader activates one (the score and collectables panels then become the level's win
// condition), the goal popup, the no-space label and the revive popup. Main thread.
class UIGame final : public UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIGame";
    static constexpr float NoSpaceFadeTime = 0.2f;

    // Authored with the scene.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<BlockGame::RevivePopup> revivePopup;
    Engine::Ref<UITargetRequirementsPopup> targetRequirementsPopup;
    Engine::Ref<Engine::CanvasGroup> noSpaceCanvasGroup;
    Engine::Ref<UIClassicModePanel> classicPanel;
    Engine::Ref<Engine::Object> targetScorePanelObject;
    Engine::Ref<UIScoreRequirementsPanel> targetScorePanel;
    Engine::Ref<Engine::Object> targetCollectablesPanelObject;
    Engine::Ref<UICollectablesRequirementsPanel> targetCollectablesPanel;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void ActivateClassicModeUI();
    void ActivateAdventureScoreModeUI(int targetScore);
    void ActivateAdventureCollectableModeUI(const std::vector<RequirementCollectableData>& requirements);
    void ShowNoSpaceLabel();
    void HideNoSpaceLabel();

    UICollectablesRequirementsPanel* TargetCollectablesPanel() const { return targetCollectablesPanel.Get(); }
    UIScoreRequirementsPanel* TargetScorePanel() const { return targetScorePanel.Get(); }
    BlockGame::RevivePopup* RevivePopup() const { return revivePopup.Get(); }
    UITargetRequirementsPopup* TargetRequirementsPopup() const { return targetRequirementsPopup.Get(); }

private:
    void ShowPanels(bool classic, bool score, bool collectables);

    Engine::TweenCase noSpaceTweenCase;
};

}  // namespace Velmora::BlockGame
