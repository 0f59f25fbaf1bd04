#include "puzzle/hud/UIScoreRequirementsPanel.h"

#include "puzzle/hud/ComboParticles.h"
#include "puzzle/hud/FloatingScoreBehavior.h"
#include "puzzle/score/ComboManager.h"
#include "puzzle/score/Score.h"

namespace Velmora::BlockGame {

void UIScoreRequirementsPanel::Init(int target) {
    targetScore = target;
    if (UITargetScoreText* text = targetScoreText.Get()) text->SetTargetScore(target);
}

void UIScoreRequirementsPanel::OnEnable() {
    Score::ValueChanged.Subscribe(this, &UIScoreRequirementsPanel::OnScoreChanged);
    ComboManager::AmountChanged.Subscribe(this, &UIScoreRequirementsPanel::OnAmountChanged);
}

void UIScoreRequirementsPanel::OnDisable() {
    Score::ValueChanged.Unsubscribe(this, &UIScoreRequirementsPanel::OnScoreChanged);
    ComboManager::AmountChanged.Unsubscribe(this, &UIScoreRequirementsPanel::OnAmountChanged);
}

void UIScoreRequirementsPanel::OnScoreChanged(int /*difference*/) {
    storedScore = Score::Value();
    if (UITargetScoreText* text = targetScoreText.Get()) text->UpdateScore(storedScore);
}

void UIScoreRequirementsPanel::OnAmountChanged(int combo) { UpdateComboParticles(comboParticleSystem.Get(), combo, comboAmount); }

void UIScoreRequirementsPanel::SpawnFloatingScore(Engine::Vector3 worldPosition, SimpleCallback onArrived) {
    if (!floatingScoreTemplate) return;
    const UITargetScoreText* text = targetScoreText.Get();
    const Engine::RectTransform* target = text != nullptr ? text->TargetScoreRectTransform() : nullptr;
    if (target == nullptr) return;
    Engine::Object& copy = Engine::Object::Instantiate(*floatingScoreTemplate, worldPosition, &GetTransform());
    copy.SetActive(true);
    copy.GetTransform().SetPosition(worldPosition);
    copy.GetTransform().SetLocalScale(Engine::Vector3::One());
    if (auto* token = copy.GetComponent<FloatingScoreBehavior>()) token->Init(target->GetTransform().Position(), std::move(onArrived));
}

}  // namespace Velmora::BlockGame
