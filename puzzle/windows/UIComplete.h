#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/windows/BattleFigures.h"
#include "puzzle/windows/UIComplete_Lose.h"
#include "puzzle/windows/UIComplete_Win.h"
#include "shell/overlay/UIFadeAnimation.h"
#include "shell/ui/SimpleCallback.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// The completion page of the "Game" scene, shown once when a game ends: the won or the lost
// window (both filled from the same battle figures), the coins earned and the roads to the next
// level, a replay or the skill tree. Each road covers the screen, unloads the board and loads
// the next scene; the first button pressed wins and later presses do nothing. Main thread.
class UIComplete final : public UIPage {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UIComplete";
    static constexpr float ShowFadeDuration = 0.3f;
    static constexpr float HideFadeDuration = 0.25f;
    static constexpr float OverlayDuration = 0.3f;

    // Authored with the scene.
    Engine::Ref<UIComplete_Lose> loseWindow;
    Engine::Ref<UIComplete_Win> winWindow;
    Engine::Ref<Engine::Button> upgradesButton;
    Engine::Ref<Engine::Object> backgroundFadeObject;
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::Text> rewardAmountText;
    Engine::Ref<Engine::Object> highlightUpgradeIcon;
    BattleFiguresSource battleFigures;
    // Shows the skill-tree page over the menu's start page.
    SimpleCallback showSkillTree;

    std::string_view PageTypeName() const override { return TypeFullName; }
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void CheckForUpgradeHighlight();
    void UpdateRewardAmountText();
    void OnUpgradesButtonClicked();

    // The next game (same mode, the given level) after the cover is up and the board unloaded.
    static void StartGameRoad(int levelIndex);
    // Whether a road has started in this scene; the first caller gets true (and plays the button sound).
    static bool TryBeginRoad();
    // Ties the road's once-per-scene state to the scene being built; called from a page's Init.
    static void PrepareRoad();
    static Engine::Task<void> LoadMainMenuAndShowSkillTree(SimpleCallback showSkillTree);

private:
    BattleFigures ReadFigures() const;

    std::optional<UIFadeAnimation> backgroundFade;
};

}  // namespace Velmora::BlockGame
