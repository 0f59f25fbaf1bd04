#include "shell/effects/Particle.h"

#include "engine/render/particles/ParticleSystem.h"
#include "foundation/logging/Debug.h"
#include "shell/effects/ParticleBehaviour.h"

namespace Velmora::BlockGame {

void Particle::Init(Engine::Transform* poolParent) {
    if (isInitialized || !templateObject) return;
    isInitialized = true;
    pool = std::make_shared<Engine::ObjectPool>(*templateObject, "Particle_" + particleName, poolParent);
    specialBehaviour = templateObject->GetComponent<ParticleBehaviour>() != nullptr;
    if (templateObject->GetComponent<Engine::ParticleSystem>() == nullptr) {
        Debug::LogError("[Particles]: Particle (" + particleName + ") has no particle system on its template object.",
                        templateObject.Get());
    }
}

void Particle::DestroyPool() {
    if (pool) pool->Clear();
    pool.reset();
}

}  // namespace Velmora::BlockGame
