#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::BlockGame {

// The progress bar of a target-score level: the current score as a fill and as a marker sliding
// along the track, and the target at its end. Reaching the target plays the requirementMet
// sound, once per target. Main thread.
class UITargetScoreText final : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::RectTransform> scrollBackgroundRectTransform;
    Engine::Ref<Engine::Text> currentScoreText;
    Engine::Ref<Engine::RectTransform> currentScoreRectTransform;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Text> targetScoreText;
    Engine::Ref<Engine::RectTransform> targetScoreRectTransform;

    void SetTargetScore(int target);
    void UpdateScore(int value);
    void EnableTargetScore();
    void DisableTargetScore();
    void OnTargetScoreReached();

    Engine::RectTransform* TargetScoreRectTransform() const { return targetScoreRectTransform.Get(); }
    int TargetScore() const { return targetScore; }
    int StoredScore() const { return storedScore; }
    bool TargetScoreReached() const { return targetScoreReached; }

private:
    int targetScore = 0;
    int storedScore = 0;
    bool targetScoreReached = false;
};

}  // namespace Velmora::BlockGame
