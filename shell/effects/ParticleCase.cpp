#include "shell/effects/ParticleCase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace Velmora::BlockGame {

ParticleCase::ParticleCase(Engine::ParticleSystem& system, bool resetParent_, std::weak_ptr<Engine::ObjectPool> pool_)
    : particleSystem(&system),
      specialBehavior(system.GetObject().GetComponent<ParticleBehaviour>()),
      resetParent(resetParent_),
      pool(std::move(pool_)) {}

ParticleCase& ParticleCase::SetPosition(Engine::Vector3 worldPosition) {
    if (particleSystem) particleSystem->GetTransform().SetPosition(worldPosition);
    return *this;
}

ParticleCase& ParticleCase::SetScale(Engine::Vector3 localScale) {
    if (particleSystem) particleSystem->GetTransform().SetLocalScale(localScale);
    return *this;
}

ParticleCase& ParticleCase::SetRotation(float localDegrees) {
    if (particleSystem) particleSystem->GetTransform().SetLocalRotation(localDegrees);
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float seconds) {
    disableTime = Engine::Time::TimeSinceStart() + seconds;
    return *this;
}

ParticleCase& ParticleCase::SetTarget(Engine::Transform& parent, Engine::Vector3 localPosition) {
    if (particleSystem) {
        Engine::Transform& transform = particleSystem->GetTransform();
        transform.SetParent(&parent);
        transform.SetLocalPosition(localPosition);
    }
    return *this;
}

ParticleCase& ParticleCase::SetOnDisabled(SimpleCallback callback) {
    if (callback) disabled.Subscribe(Engine::SubscriberKey::Of(this, ++nextCallbackTag), [callback = std::move(callback)] { callback(); });
    return *this;
}

ParticleCase& ParticleCase::ApplyToParticles(const std::function<void(Engine::ParticleSystem&)>& action) {
    if (!particleSystem) return *this;
    Engine::ParticleSystem* own = particleSystem.Get();
    std::vector<Engine::ParticleSystem*> systems = own->GetObject().GetComponentsInChildren<Engine::ParticleSystem>(true);
    if (std::find(systems.begin(), systems.end(), own) == systems.end()) systems.insert(systems.begin(), own);
    for (Engine::ParticleSystem* system : systems) action(*system);
    return *this;
}

void ParticleCase::ForceDisable(Engine::ParticleSystemStopBehavior stopBehavior) {
    isForceStopped = true;
    if (particleSystem) {
        // Off the target first: a target destroyed right after must not take the copy with it.
        if (resetParent) particleSystem->GetTransform().SetParent(nullptr);
        particleSystem->Stop(true, stopBehavior);
        stopped = true;
    }
    RaiseDisabled();
}

bool ParticleCase::IsForceDisabledRequired() const {
    return isForceStopped || (disableTime != NoDisableTime && Engine::Time::TimeSinceStart() > disableTime);
}

void ParticleCase::EndEffect() {
    if (Engine::ParticleSystem* system = particleSystem.Get()) {
        Engine::Object& object = system->GetObject();
        system->Stop(true);
        if (std::shared_ptr<Engine::ObjectPool> home = pool.lock(); home && resetParent) {
            home->Return(object);
        } else {
            if (resetParent) object.GetTransform().SetParent(nullptr);
            object.SetActive(false);
        }
    }
    if (specialBehavior) specialBehavior->OnParticleDisabled();
    RaiseDisabled();
}

bool ParticleCase::Watch() {
    Engine::ParticleSystem* system = particleSystem.Get();
    if (system == nullptr || system->GetObject().IsDestroyPending()) return true;
    if (!stopped && IsForceDisabledRequired()) {
        system->Stop(true);
        stopped = true;
    }
    // A stopped effect is kept until its last particle has died, so its copy always goes home.
    if (!system->GetObject().ActiveInHierarchy() || !system->IsAlive(true)) {
        EndEffect();
        return true;
    }
    return false;
}

void ParticleCase::RaiseDisabled() {
    if (disabledRaised) return;
    disabledRaised = true;
    disabled.Raise();
}

}  // namespace Velmora::BlockGame
