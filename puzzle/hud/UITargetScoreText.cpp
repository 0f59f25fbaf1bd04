#include "puzzle/hud/UITargetScoreText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "puzzle/score/Score.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

void UITargetScoreText::SetTargetScore(int target) {
    targetScore = target;
    targetScoreReached = false;
    if (Engine::Text* label = targetScoreText.Get()) label->SetText(std::to_string(target));
    UpdateScore(Score::Value());
}

void UITargetScoreText::UpdateScore(int value) {
    storedScore = value;
    if (Engine::Text* label = currentScoreText.Get()) label->SetText(std::to_string(storedScore));
    const float ratio = static_cast<float>(storedScore) / static_cast<float>(targetScore);
    // A target of 0 is met at once, so 0 / 0 shows a full bar.
    const float fill = std::isnan(ratio) ? 1.0f : std::clamp(ratio, 0.0f, 1.0f);
    if (Engine::Image* image = fillImage.Get()) image->SetFillAmount(fill);
    if (Engine::RectTransform* marker = currentScoreRectTransform.Get()) {
        const float trackWidth = scrollBackgroundRectTransform ? scrollBackgroundRectTransform->Size().x : 0.0f;
        marker->SetAnchoredPosition({fill * trackWidth, marker->AnchoredPosition().y});
    }
    if (!targetScoreReached && fill >= 1.0f) {
        targetScoreReached = true;
        OnTargetScoreReached();
    }
}

void UITargetScoreText::EnableTargetScore() {
    if (targetScoreRectTransform) targetScoreRectTransform->GetObject().SetActive(true);
}

void UITargetScoreText::DisableTargetScore() {
    if (targetScoreRectTransform) targetScoreRectTransform->GetObject().SetActive(false);
}

void UITargetScoreText::OnTargetScoreReached() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->requirementMet, 1.0f, 1.0f);
}

}  // namespace Velmora::BlockGame
