#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/particles/ParticleSystem.h"
#include "shell/effects/ParticleBehaviour.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// One playing effect, handed out by ParticlesController so its caller can place, time and stop
// it. Setters return the case for chaining. The controller watches the case until the effect is
// over (every 7th frame): an effect whose duration has passed, or that was force-disabled, is
// stopped, and once its particles have died its copy goes back to its pool and Disabled is
// raised (once). A case outlives its effect safely: once the system is gone every call does
// nothing. Main thread.
class ParticleCase {
public:
    static constexpr float NoDisableTime = -1.0f;

    ParticleCase(Engine::ParticleSystem& system, bool resetParent, std::weak_ptr<Engine::ObjectPool> pool = {});
    ParticleCase(const ParticleCase&) = delete;
    ParticleCase& operator=(const ParticleCase&) = delete;

    Engine::ParticleSystem* ParticleSystem() const { return particleSystem.Get(); }
    ParticleBehaviour* SpecialBehavior() const { return specialBehavior.Get(); }
    // The effect is a pool copy: it leaves any target it was attached to when it ends.
    bool ResetParent() const { return resetParent; }
    bool IsForceStopped() const { return isForceStopped; }
    // Scaled engine time after which the effect is stopped; NoDisableTime when none.
    float DisableTime() const { return disableTime; }
    Engine::Event<>& Disabled() { return disabled; }

    ParticleCase& SetPosition(Engine::Vector3 worldPosition);
    ParticleCase& SetScale(Engine::Vector3 localScale);
    ParticleCase& SetRotation(float localDegrees);
    // Stops the effect at the first watch pass `seconds` from now.
    ParticleCase& SetDuration(float seconds);
    // Attaches the effect to a parent at a local position.
    ParticleCase& SetTarget(Engine::Transform& parent, Engine::Vector3 localPosition);
    ParticleCase& SetOnDisabled(SimpleCallback callback);
    // Calls action on every particle system of the effect, its own included.
    ParticleCase& ApplyToParticles(const std::function<void(Engine::ParticleSystem&)>& action);

    // Stops the effect with its children now and raises Disabled; the copy returns to its pool
    // once what is left of its particles has died.
    void ForceDisable(Engine::ParticleSystemStopBehavior stopBehavior = Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    bool IsForceDisabledRequired() const;
    // Stops the effect, deactivates its object (returning a copy to its pool), tells the
    // template's behaviour and raises Disabled unless that happened already.
    void EndEffect();

    // One pass of the controller's watch; true once the case is over and can be dropped.
    bool Watch();

private:
    void RaiseDisabled();

    float disableTime = NoDisableTime;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<ParticleBehaviour> specialBehavior;
    bool resetParent;
    std::weak_ptr<Engine::ObjectPool> pool;
    Engine::Event<> disabled;
    bool isForceStopped = false;
    bool stopped = false;
    bool disabledRaised = false;
    std::uintptr_t nextCallbackTag = 0;
};

}  // namespace Velmora::BlockGame
