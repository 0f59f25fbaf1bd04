#include "puzzle/hud/UIHighscoreText.h"

#include <string>

#include "engine/core/Object.h"
#include "puzzle/score/Score.h"

namespace Velmora::BlockGame {

void UIHighscoreText::Awake() { text = GetObject().GetComponent<Engine::Text>(); }

void UIHighscoreText::Start() {
    storedHighscore = Score::HighScore();
    if (text) text->SetText(std::to_string(storedHighscore));
}

void UIHighscoreText::OnEnable() { Score::ValueChanged.Subscribe(this, &UIHighscoreText::OnScoreChanged); }

void UIHighscoreText::OnDisable() { Score::ValueChanged.Unsubscribe(this, &UIHighscoreText::OnScoreChanged); }

void UIHighscoreText::OnScoreChanged(int /*difference*/) {
    if (Score::Value() <= storedHighscore) return;
    storedHighscore = Score::Value();
    if (text) text->SetText(std::to_string(storedHighscore));
}

}  // namespace Velmora::BlockGame
