/*
 * Starts the listed particle systems together and, after a wait, stops them through StopFX.
 */
#include "battle/hud/ParticleController.h"

#include "engine/tasks/Delay.h"

namespace Velmora::Battle {

Engine::Task<void> ParticleController::PlayFX() {
    for (const auto& system : particleSystems) {
        if (Engine::ParticleSystem* s = system.Get()) s->Play();
    }
    // The component may be gone when the wait ends, so its members are reached only through this
    // reference.
    Engine::Ref<ParticleController> self = this;
    co_await Engine::DelayUnscaled(duration);
    if (self) self->StopFX();
}

void ParticleController::StopFX() {
    for (const auto& system : particleSystems) {
        if (Engine::ParticleSystem* s = system.Get()) s->Stop();
    }
}

}  // namespace Velmora::Battle
