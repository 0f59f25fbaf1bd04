#pragma once

#include <memory>

#include "engine/render/particles/ParticleSystem.h"
#include "shell/effects/ParticleCase.h"

namespace Velmora::BlockGame {

// Plays a scene's own particle system through ParticlesController, so it is watched like a
// pooled effect (and deactivated when it ends).
class ParticlesExtensions {
public:
    ParticlesExtensions() = delete;

    static std::shared_ptr<ParticleCase> PlayCase(Engine::ParticleSystem& particleSystem, float delay = 0.0f);
};

}  // namespace Velmora::BlockGame
