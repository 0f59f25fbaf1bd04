#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/particles/ParticleSystem.h"
#include "shell/effects/Particle.h"
#include "shell/effects/ParticleCase.h"

namespace Velmora::BlockGame {

// The scene's particle effects, played by name from pools of copies. The registry and the
// playing effects are static and belong to the controller that ran Init last; destroying that
// controller stops what is pending and destroys the pools. Effects are keyed by the string key
// of their name. Playing returns the running ParticleCase, or null when nothing can play.
// Main thread; the state belongs to the running engine.
class ParticlesController final : public Engine::Component {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.ParticlesController";
    // The watch over the playing effects runs every this many frames.
    static constexpr int WatchInterval = 7;
    static constexpr int InvalidKey = -1;

    // The authored effects, registered by Init.
    void SetParticles(std::vector<Particle> value) { particles = std::move(value); }
    const std::vector<Particle>& Particles() const { return particles; }

    // Registers every authored effect, then starts watching the playing ones.
    void Init();

    // The key of the registered name, or InvalidKey (logged) for an empty name, a missing template
    // or a name registered already (the first registration stays).
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string name, Engine::Object& particleTemplate);

    static std::shared_ptr<ParticleCase> PlayParticle(std::string_view particleName, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(int particleHash, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(const Particle& particle, float delay = 0.0f);
    // Plays a system that is not from a pool; it is deactivated, not re-parented, when it ends.
    static std::shared_ptr<ParticleCase> PlayParticle(Engine::ParticleSystem* particleSystem, float delay = 0.0f);

    static bool HasParticle(std::string_view particleName);
    static bool HasParticle(int particleHash);
    // The registered effect with that key, or null.
    static const Particle* GetParticle(int particleHash);

    // Playing effects under watch, and delayed starts not yet due.
    static int ActiveCount();
    static int PendingDelayedCount();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<ParticleCase> Activate(Engine::ParticleSystem& system, float delay, bool resetParent,
                                                  std::weak_ptr<Engine::ObjectPool> pool);
    static std::shared_ptr<ParticleCase> PlayFromPool(const Particle& particle, float delay);
    static void WatchActiveParticles();

    std::vector<Particle> particles;
    bool watching = false;
    int framesSinceWatch = 0;
};

}  // namespace Velmora::BlockGame
