#include "puzzle/hud/UIClassicModePanel.h"

#include "puzzle/hud/ComboParticles.h"
#include "puzzle/score/ComboManager.h"

namespace Velmora::BlockGame {

void UIClassicModePanel::OnEnable() { ComboManager::AmountChanged.Subscribe(this, &UIClassicModePanel::OnAmountChanged); }

void UIClassicModePanel::OnDisable() { ComboManager::AmountChanged.Unsubscribe(this, &UIClassicModePanel::OnAmountChanged); }

void UIClassicModePanel::OnAmountChanged(int combo) { UpdateComboParticles(comboParticleSystem.Get(), combo, activateComboAmount); }

}  // namespace Velmora::BlockGame
