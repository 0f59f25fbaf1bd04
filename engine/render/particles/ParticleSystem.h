#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleMain.h"
#include "engine/render/particles/ParticleRandom.h"
#include "engine/render/particles/ParticleShape.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// count particles at `time` seconds into each loop, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    // Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

// A CPU particle effect drawn as sprites. Simulated in LateUpdate with game time (or real time
// with main.useUnscaledTime), from its own random sequence so effects never move the game's
// random choices. "With children" operations also act on the particle systems of the object's
// children. A copy takes the settings, not the live particles. Main thread only.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        Color color = Color::White();
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(const RenderContext& context, DrawList& list) override;

    // Starts from time 0 unless already playing; a paused system resumes where it was.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles; playing goes on.
    void Clear(bool withChildren = true);
    // Emits count particles at once, playing or not.
    void Emit(int count);
    // Advances by t seconds at once, then pauses (Play resumes); with restart, it first goes
    // back to time 0 with no particles.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return playing && !paused; }
    bool IsEmitting() const { return IsPlaying() && !emissionDone; }
    bool IsPaused() const { return paused; }
    // Playing, or particles still alive (in the children too when asked).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds into the current loop.
    float Time() const { return static_cast<float>(loopTime); }

    // Raised when the stop action is Callback.
    Event<>& Stopped() { return stopped; }

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    // Colour and size multipliers over each particle's life (0 at birth, 1 at death).
    std::optional<Gradient> colorOverLifetime;
    std::optional<MinMaxFloat> sizeOverLifetime;
    // Drawn for every particle; a soft round dot when null.
    std::shared_ptr<Sprite> sprite;

private:
    std::vector<ParticleSystem*> Family(bool withChildren, bool includeInactive);
    void Restart();
    void Step(float dt);
    void EmitOne();
    void EmitBursts(double from, double to, bool includeStart);
    void FinishIfDone();

    std::vector<Particle> particles;
    ParticleRandom random;
    bool playing = false;
    bool paused = false;
    bool emissionDone = false;
    bool burstsAtStartPending = false;
    bool hasPlayed = false;
    double loopTime = 0.0;
    double delayLeft = 0.0;
    double rateCarry = 0.0;
    Event<> stopped;
};

}  // namespace Engine
