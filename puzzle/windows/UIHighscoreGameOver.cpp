#include "puzzle/windows/UIHighscoreGameOver.h"

#include <string>

#include "puzzle/score/Score.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void UIHighscoreGameOver::PlayShowAnimation() {
    if (Engine::Text* text = scoreText.Get()) text->SetText(std::to_string(Score::HighScore()));
    FadeIn();
    UIController::OnPageOpened(*this);
    Score::OnHighscorePopupDisaplyed();
}

}  // namespace Velmora::BlockGame
