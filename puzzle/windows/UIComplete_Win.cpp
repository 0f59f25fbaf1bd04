/*
 * Shows a won battle as fully complete and leads on to the following level.
 */
#include "puzzle/windows/UIComplete_Win.h"

#include "puzzle/game/ActiveSession.h"
#include "puzzle/windows/CompletionText.h"
#include "puzzle/windows/UIComplete.h"

namespace Velmora::BlockGame {

void UIComplete_Win::Init() {
    if (Engine::Button* button = nextLevelButton.Get()) button->OnClick.Subscribe(this, &UIComplete_Win::OnNextLevelButtonClicked);
}

void UIComplete_Win::UpdateLevelText() {
    if (Engine::Text* label = levelText.Get()) label->SetText(WorldText(ActiveSession::Current().LevelIndex()));
}

void UIComplete_Win::UpdateCompletionPercentage() {
    if (Engine::Text* label = sliderPercentage.Get()) label->SetText("100%");
    if (Engine::Slider* slider = completionSlider.Get()) slider->SetValue(1.0f);
}

// Unlike the lost window, no wave is taken off: a win at wave 5 shows 5. A negative count shows 0.
void UIComplete_Win::UpdateReachedLevel(const BattleFigures& figures) {
    if (Engine::Text* label = waveReachedText.Get()) label->SetText(std::to_string(figures.currentWave < 0 ? 0 : figures.currentWave));
}

// The index is 0-based: after "World 3" (index 2) the road gets index 3, which the next window
// shows as "World 4".
void UIComplete_Win::OnNextLevelButtonClicked() {
    if (!UIComplete::TryBeginRoad()) return;
    UIComplete::StartGameRoad(ActiveSession::Current().LevelIndex() + 1);
}

}  // namespace Velmora::BlockGame
