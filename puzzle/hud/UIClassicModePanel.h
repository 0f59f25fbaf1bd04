#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Velmora::BlockGame {

// The goal panel of the classic game: no goal, only the combo effect, which plays from
// activateComboAmount on. Listens to the combo while enabled. Main thread.
class UIClassicModePanel final : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<Engine::ParticleSystem> comboParticleSystem;
    int activateComboAmount = 2;

    void OnEnable() override;
    void OnDisable() override;
    void OnAmountChanged(int combo);
};

}  // namespace Velmora::BlockGame
