#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/particles/ParticleSystem.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/hud/UITargetScoreText.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// The goal panel of a target-score level and its win condition: met once the score reaches the
// target. Follows the score and the combo while enabled. Main thread.
class UIScoreRequirementsPanel final : public Engine::Component, public IWinCondition {
public:
    // Authored with the scene.
    Engine::Ref<UITargetScoreText> targetScoreText;
    Engine::Ref<Engine::ParticleSystem> comboParticleSystem;
    int comboAmount = 2;
    // The flying score token: an inactive object carrying a FloatingScoreBehavior.
    Engine::Ref<Engine::Object> floatingScoreTemplate;

    void Init(int target);
    void OnEnable() override;
    void OnDisable() override;
    void OnScoreChanged(int difference);
    void OnAmountChanged(int combo);
    bool IsWinConditionMet() override { return storedScore >= targetScore; }

    // Flies a score token from a world position to the target marker.
    void SpawnFloatingScore(Engine::Vector3 worldPosition, SimpleCallback onArrived);

    UITargetScoreText* TargetScoreText() const { return targetScoreText.Get(); }
    int TargetScore() const { return targetScore; }

private:
    int targetScore = 0;
    int storedScore = 0;
};

}  // namespace Velmora::BlockGame
