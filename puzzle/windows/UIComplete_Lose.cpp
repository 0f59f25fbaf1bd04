/*
 * Shows how far a lost battle got and replays the same level on request. The wave count, bar and
 * percentage all come from LostBattleCompletion::From, so they agree when given the same figures.
 */
#include "puzzle/windows/UIComplete_Lose.h"

#include "puzzle/game/ActiveSession.h"
#include "puzzle/windows/CompletionText.h"
#include "puzzle/windows/UIComplete.h"

namespace Velmora::BlockGame {

void UIComplete_Lose::Init() {
    if (Engine::Button* button = playAgainButton.Get()) button->OnClick.Subscribe(this, &UIComplete_Lose::OnPlayAgainClicked);
}

void UIComplete_Lose::UpdateLevelText() {
    if (Engine::Text* label = levelText.Get()) label->SetText(WorldText(ActiveSession::Current().LevelIndex()));
}

// Lost in wave 3 of 5, two waves count: the bar goes to 0.4 and the label to "40.00%". With zero
// total waves the ratio stays 0 and the label reads "0.00%".
void UIComplete_Lose::UpdateCompletionPercentage(const BattleFigures& figures) {
    const LostBattleCompletion completion = LostBattleCompletion::From(figures.currentWave, figures.totalWaves);
    if (Engine::Text* label = sliderPercentage.Get()) label->SetText(completion.percentText);
    if (Engine::Slider* slider = completionSlider.Get()) slider->SetValue(completion.ratio);
}

void UIComplete_Lose::UpdateReachedLevel(const BattleFigures& figures) {
    const LostBattleCompletion completion = LostBattleCompletion::From(figures.currentWave, figures.totalWaves);
    if (Engine::Text* label = waveReachedText.Get()) label->SetText(std::to_string(completion.wavesReached));
}

// The unchanged index makes this a replay; a press after another road has begun stops at the first
// line.
void UIComplete_Lose::OnPlayAgainClicked() {
    if (!UIComplete::TryBeginRoad()) return;
    UIComplete::StartGameRoad(ActiveSession::Current().LevelIndex());
}

}  // namespace Velmora::BlockGame
