/*
 * Fills the win and lose windows from the battle figures, shows the one that matches
 * LevelController::IsWin, and starts the roads out of the scene. Button handlers ask TryBeginRoad
 * first and go on only if it returns true, so they share one flag per scene. A road is a chain of
 * callbacks: Overlay::Show, then GameController::Unload, then the scene load.
 */
#include "puzzle/windows/UIComplete.h"

#include <exception>

#include "appflow/bootstrap/SceneLoader.h"
#include "engine/core/SceneState.h"
#include "engine/tasks/DelayFrames.h"
#include "foundation/logging/Debug.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/turn/LevelController.h"
#include "shell/audio/AudioController.h"
#include "shell/overlay/NotchSaveArea.h"
#include "shell/overlay/Overlay.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

struct EndRoadState {
    bool started = false;
};

EndRoadState& State() { return Engine::SceneState<EndRoadState>(); }

}  // namespace

// Nothing here clears the flag, so a second call in the same scene returns false whichever button
// made it. Without audio clips the road still starts, only silently.
bool UIComplete::TryBeginRoad() {
    EndRoadState& state = State();
    if (state.started) return false;
    state.started = true;
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
    return true;
}

void UIComplete::PrepareRoad() { State(); }

// The index is captured by value because the callbacks can outlive this call. The session is
// replaced after the unload and before LoadGame, so the load starts with the new level already
// current.
void UIComplete::StartGameRoad(int levelIndex) {
    Overlay::Show(OverlayDuration, [levelIndex] {
        GameController::Unload([levelIndex] {
            ActiveSession::SetSession(ActiveSession(ActiveSession::Current().GameMode(), levelIndex));
            Bootstrap::SceneLoader::LoadGame();
        });
    });
}

void UIComplete::Init() {
    PrepareRoad();
    if (backgroundFadeObject) backgroundFade.emplace(*backgroundFadeObject);
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
    if (UIComplete_Win* window = winWindow.Get()) window->Init();
    if (UIComplete_Lose* window = loseWindow.Get()) window->Init();
    if (Engine::Button* button = upgradesButton.Get()) button->OnClick.Subscribe(this, &UIComplete::OnUpgradesButtonClicked);
    CheckForUpgradeHighlight();
}

// With no source set the figures are all zero, so the reward reads "+0" and the upgrade icon stays
// hidden.
BattleFigures UIComplete::ReadFigures() const { return battleFigures ? battleFigures() : BattleFigures{}; }

void UIComplete::PlayShowAnimation() {
    if (backgroundFade) backgroundFade->Show(ShowFadeDuration);
    const BattleFigures figures = ReadFigures();
    UIComplete_Win* win = winWindow.Get();
    UIComplete_Lose* lose = loseWindow.Get();
    // Both windows are filled before either is activated, so the one that appears already carries
    // its texts.
    if (win != nullptr) win->UpdateLevelText();
    if (lose != nullptr) lose->UpdateLevelText();
    UpdateRewardAmountText();
    if (win != nullptr) win->UpdateCompletionPercentage();
    if (lose != nullptr) lose->UpdateCompletionPercentage(figures);
    if (win != nullptr) win->UpdateReachedLevel(figures);
    if (lose != nullptr) lose->UpdateReachedLevel(figures);
    const bool won = LevelController::IsWin();
    if (win != nullptr) win->GetObject().SetActive(won);
    if (lose != nullptr) lose->GetObject().SetActive(!won);
    CheckForUpgradeHighlight();
    UIController::OnPageOpened(*this);
}

void UIComplete::PlayHideAnimation() {
    if (backgroundFade) backgroundFade->Hide(HideFadeDuration);
    UIController::OnPageClosed(*this);
}

void UIComplete::CheckForUpgradeHighlight() {
    if (Engine::Object* icon = highlightUpgradeIcon.Get()) icon->SetActive(ReadFigures().upgradeAvailable);
}

void UIComplete::UpdateRewardAmountText() {
    if (Engine::Text* label = rewardAmountText.Get()) label->SetText("+" + std::to_string(ReadFigures().coinsEarned));
}

void UIComplete::OnUpgradesButtonClicked() {
    if (!TryBeginRoad()) return;
    // Copied now: the page is gone by the time the menu is up.
    SimpleCallback show = showSkillTree;
    Overlay::Show(OverlayDuration, [show] {
        GameController::Unload([show] { LoadMainMenuAndShowSkillTree(show).Forget(); });
    });
}

// The callback is taken by value, so it lives in the coroutine frame across the awaits.
Engine::Task<void> UIComplete::LoadMainMenuAndShowSkillTree(SimpleCallback showSkillTree) {
    // The caller drops the task with Forget, so a failed save or load is logged here; the skill
    // tree is then not shown.
    try {
        // Toward the menu the progress is written first, as on every road back.
        SaveController::Save(true);
        co_await Bootstrap::SceneLoader::LoadMenu();
        // The menu registers its pages and shows its start page first.
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        if (showSkillTree) showSkillTree();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

}  // namespace Velmora::BlockGame
