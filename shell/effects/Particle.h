#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"

namespace Velmora::BlockGame {

// One named effect that ParticlesController plays: its template object (kept inactive by the
// scene) and, once initialised, the pool of copies named "Particle_" + the name. Main thread.
class Particle {
public:
    Particle() = default;
    Particle(std::string name, Engine::Object* particleTemplate) : particleName(std::move(name)), templateObject(particleTemplate) {}

    const std::string& ParticleName() const { return particleName; }
    Engine::Object* ParticleTemplate() const { return templateObject.Get(); }
    // The template carries a ParticleBehaviour.
    bool SpecialBehaviour() const { return specialBehaviour; }
    Engine::ObjectPool* ParticlePool() const { return pool.get(); }
    std::weak_ptr<Engine::ObjectPool> WeakPool() const { return pool; }
    bool IsInitialized() const { return isInitialized; }

    // Once: makes the pool (its container under poolParent) and looks at the template. A template
    // without a particle system is logged; its copies cannot play.
    void Init(Engine::Transform* poolParent);
    // Destroys every copy and the pool's container.
    void DestroyPool();

private:
    std::string particleName;
    Engine::Ref<Engine::Object> templateObject;
    bool specialBehaviour = false;
    std::shared_ptr<Engine::ObjectPool> pool;
    bool isInitialized = false;
};

}  // namespace Velmora::BlockGame
