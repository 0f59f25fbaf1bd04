#include "shell/effects/ParticlesController.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCase.h"
#include "foundation/logging/Debug.h"
#include "shell/save/StringKey.h"

namespace Velmora::BlockGame {

namespace {

struct ParticlesState {
    explicit ParticlesState(Engine::Runtime&) {}

    Engine::Ref<ParticlesController> controller;
    std::unordered_map<int, Particle> registerParticles;
    std::vector<std::shared_ptr<ParticleCase>> activeParticles;
    std::vector<Engine::TweenCase> delayedParticles;
};

ParticlesState& State() { return Engine::Runtime::Current().GetService<ParticlesState>(); }

}  // namespace

void ParticlesController::Init() {
    State().controller = this;
    for (const Particle& particle : particles) RegisterParticle(particle);
    watching = true;
    framesSinceWatch = 0;
}

int ParticlesController::RegisterParticle(Particle particle) {
    if (particle.ParticleName().empty()) {
        Debug::LogError("[Particle Controller]: Particle can't be initialized with empty name!");
        return InvalidKey;
    }
    if (particle.ParticleTemplate() == nullptr) {
        Debug::LogError("[Particle Controller]: Particle (" + particle.ParticleName() + ") can't be initialized without a linked template!");
        return InvalidKey;
    }
    const int key = StringKey(particle.ParticleName());
    ParticlesState& state = State();
    if (state.registerParticles.contains(key)) {
        Debug::LogError("[Particle Controller]: Particle with name " + particle.ParticleName() + " already register!");
        return InvalidKey;
    }
    // The pools live under the controller, so they go with its scene.
    ParticlesController* owner = state.controller.Get();
    particle.Init(owner != nullptr ? &owner->GetTransform() : nullptr);
    state.registerParticles.emplace(key, std::move(particle));
    return key;
}

int ParticlesController::RegisterParticle(std::string name, Engine::Object& particleTemplate) {
    return RegisterParticle(Particle(std::move(name), &particleTemplate));
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    const Particle* particle = GetParticle(StringKey(particleName));
    if (particle == nullptr) {
        Debug::LogError("[Particles System]: Particle with type " + std::string(particleName) + " is missing!");
        return nullptr;
    }
    return PlayFromPool(*particle, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(int particleHash, float delay) {
    const Particle* particle = GetParticle(particleHash);
    if (particle == nullptr) {
        Debug::LogErrorFormat("[Particles System]: Particle with hash {0} is missing!", particleHash);
        return nullptr;
    }
    return PlayFromPool(*particle, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(const Particle& particle, float delay) {
    return PlayFromPool(particle, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(Engine::ParticleSystem* particleSystem, float delay) {
    if (particleSystem == nullptr) {
        Debug::LogError("PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem instance.");
        return nullptr;
    }
    return Activate(*particleSystem, delay, false, {});
}

std::shared_ptr<ParticleCase> ParticlesController::PlayFromPool(const Particle& particle, float delay) {
    Engine::ObjectPool* pool = particle.ParticlePool();
    if (pool == nullptr) {
        Debug::LogError("[Particles System]: Particle " + particle.ParticleName() + " is not registered.");
        return nullptr;
    }
    Engine::Object* copy = pool->Take();
    if (copy == nullptr) return nullptr;
    Engine::ParticleSystem* system = copy->GetComponent<Engine::ParticleSystem>();
    if (system == nullptr) {
        // Nothing could ever end this copy's effect; it goes straight back.
        pool->Return(*copy);
        Debug::LogError("[Particles System]: Particle " + particle.ParticleName() + " has no particle system to play.");
        return nullptr;
    }
    return Activate(*system, delay, true, particle.WeakPool());
}

std::shared_ptr<ParticleCase> ParticlesController::Activate(Engine::ParticleSystem& system, float delay, bool resetParent,
                                                            std::weak_ptr<Engine::ObjectPool> pool) {
    system.GetObject().SetActive(true);
    auto particleCase = std::make_shared<ParticleCase>(system, resetParent, std::move(pool));
    if (delay > 0.0f) {
        system.Stop(true);
    } else {
        system.Play(true);
    }
    if (ParticleBehaviour* behaviour = particleCase->SpecialBehavior()) behaviour->OnParticleActivated();

    ParticlesState& state = State();
    if (delay <= 0.0f) {
        state.activeParticles.push_back(particleCase);
        return particleCase;
    }
    std::erase_if(state.delayedParticles, [](const Engine::TweenCase& pending) { return !pending.IsActive(); });
    Engine::Ref<Engine::ParticleSystem> target = &system;
    state.delayedParticles.push_back(Engine::Tween::DelayedCall(system, delay, [target, particleCase] {
        // A case stopped while it waited is not started, only watched until it goes home.
        if (target && !particleCase->IsForceStopped()) target->Play(true);
        State().activeParticles.push_back(particleCase);
    }));
    return particleCase;
}

bool ParticlesController::HasParticle(std::string_view particleName) { return HasParticle(StringKey(particleName)); }

bool ParticlesController::HasParticle(int particleHash) { return State().registerParticles.contains(particleHash); }

const Particle* ParticlesController::GetParticle(int particleHash) {
    const ParticlesState& state = State();
    const auto found = state.registerParticles.find(particleHash);
    return found == state.registerParticles.end() ? nullptr : &found->second;
}

int ParticlesController::ActiveCount() { return static_cast<int>(State().activeParticles.size()); }

int ParticlesController::PendingDelayedCount() {
    const std::vector<Engine::TweenCase>& pending = State().delayedParticles;
    return static_cast<int>(std::count_if(pending.begin(), pending.end(), [](const Engine::TweenCase& call) { return call.IsActive(); }));
}

void ParticlesController::Update() {
    if (!watching || ++framesSinceWatch < WatchInterval) return;
    framesSinceWatch = 0;
    WatchActiveParticles();
}

void ParticlesController::WatchActiveParticles() {
    // Ending an effect raises Disabled, whose listeners may start new effects: walk the list as
    // it was and keep whatever was added meanwhile.
    std::vector<std::shared_ptr<ParticleCase>> watched = std::move(State().activeParticles);
    State().activeParticles.clear();
    std::vector<std::shared_ptr<ParticleCase>> kept;
    kept.reserve(watched.size());
    for (auto it = watched.rbegin(); it != watched.rend(); ++it) {
        if (!(*it)->Watch()) kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    std::vector<std::shared_ptr<ParticleCase>>& active = State().activeParticles;
    active.insert(active.begin(), kept.begin(), kept.end());
}

void ParticlesController::OnDestroy() {
    ParticlesState& state = State();
    // A controller that has been replaced leaves the newer scene's effects alone.
    if (state.controller && state.controller.Get() != this) return;
    for (Engine::TweenCase& pending : state.delayedParticles) pending.Kill();
    state.delayedParticles.clear();
    state.activeParticles.clear();
    for (auto& [key, particle] : state.registerParticles) particle.DestroyPool();
    state.registerParticles.clear();
    state.controller.Reset();
}

}  // namespace Velmora::BlockGame
