#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"

namespace Velmora::Battle {

// Plays its particle effects for a while of real time, then stops them.
class ParticleController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    float duration = 1.0f;

    // Completes when the effects were stopped; the wait is in unscaled time.
    [[nodiscard]] Engine::Task<void> PlayFX();
    void StopFX();
};

}  // namespace Velmora::Battle
