#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace Velmora::BlockGame {

// The goal panels' combo effect: it plays while the combo counter is at least `threshold` and
// stops below it. A missing system is skipped.
inline void UpdateComboParticles(Engine::ParticleSystem* particles, int combo, int threshold) {
    if (particles == nullptr) return;
    if (combo < threshold) {
        particles->Stop();
    } else {
        particles->Play();
    }
}

}  // namespace Velmora::BlockGame
