#include "puzzle/hud/UIScoreText.h"

#include <string>

#include "engine/core/Object.h"
#include "puzzle/score/Score.h"

namespace Velmora::BlockGame {

void UIScoreText::Awake() {
    text = GetObject().GetComponent<Engine::Text>();
    scaleAnimation = ScaleBounce(GetObject());
}

void UIScoreText::Start() {
    storedScore = Score::Value();
    if (text) text->SetText(std::to_string(storedScore));
}

void UIScoreText::OnEnable() { Score::ValueChanged.Subscribe(this, &UIScoreText::OnScoreChanged); }

void UIScoreText::OnDisable() { Score::ValueChanged.Unsubscribe(this, &UIScoreText::OnScoreChanged); }

void UIScoreText::OnScoreChanged(int /*difference*/) {
    if (Score::Value() <= storedScore) return;
    scaleAnimation.Play();
    storedScore = Score::Value();
    if (text) text->SetText(std::to_string(storedScore));
}

}  // namespace Velmora::BlockGame
