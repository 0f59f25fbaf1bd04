#include "puzzle/windows/UIScoreGameOver.h"

#include "puzzle/score/Score.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

std::string UIScoreGameOver::Heading(int score, int highScore) {
    // The quotient is taken only for a best above 0, which would otherwise divide by zero.
    return highScore > 0 && score / highScore >= 1 ? "IMPRESIVE!" : "OOPS!";
}

void UIScoreGameOver::PlayShowAnimation() {
    const int score = Score::Value();
    const int best = Score::HighScore();
    if (Engine::Text* text = levelFailedText.Get()) text->SetText(Heading(score, best));
    if (Engine::Text* text = scoreText.Get()) text->SetText(std::to_string(score));
    if (Engine::Text* text = highscoreText.Get()) text->SetText(std::to_string(best));
    FadeIn();
    UIController::OnPageOpened(*this);
    Score::OnHighscorePopupDisaplyed();
}

}  // namespace Velmora::BlockGame
