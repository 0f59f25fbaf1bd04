#include "shell/effects/ParticlesExtensions.h"

#include "shell/effects/ParticlesController.h"

namespace Velmora::BlockGame {

std::shared_ptr<ParticleCase> ParticlesExtensions::PlayCase(Engine::ParticleSystem& particleSystem, float delay) {
    return ParticlesController::PlayParticle(&particleSystem, delay);
}

}  // namespace Velmora::BlockGame
