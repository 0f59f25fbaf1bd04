#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/art/StockSprites.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

constexpr float Gravity = 9.81f;

uint32_t NextInstanceSeed() {
    static uint32_t counter = 0;
    // Spread consecutive counters over the whole range so neighbouring systems differ.
    return (++counter) * 0x9E3779B1u;
}

}  // namespace

ParticleSystem::ParticleSystem() : random(NextInstanceSeed()) {}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      sprite(other.sprite),
      random(NextInstanceSeed()) {}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    playing = false;
    paused = false;
    hasPlayed = false;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool includeInactive) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> family = GetObject().GetComponentsInChildren<ParticleSystem>(includeInactive);
    // An inactive object lists no components of its own; the system itself always belongs.
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), this);
    return family;
}

void ParticleSystem::Restart() {
    if (main.randomSeed != 0) random.Seed(main.randomSeed);
    particles.clear();
    loopTime = 0.0;
    delayLeft = std::max(0.0f, main.startDelay);
    rateCarry = 0.0;
    emissionDone = false;
    burstsAtStartPending = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, false)) {
        if (system->paused) {
            system->paused = false;
            continue;
        }
        if (system->playing) continue;
        // Particles left from before a Stop keep flying; only the clock restarts.
        std::vector<Particle> survivors = std::move(system->particles);
        system->Restart();
        system->particles = std::move(survivors);
        system->playing = true;
        system->hasPlayed = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren, true)) {
        system->playing = false;
        system->paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles.clear();
        system->FinishIfDone();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, true)) {
        if (system->playing || !system->particles.empty()) system->paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, true)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* system : Family(withChildren, true)) {
        if (restart) {
            system->Restart();
            system->playing = true;
            system->hasPlayed = true;
        }
        system->paused = false;
        system->Step(std::max(0.0f, t));
        system->paused = system->playing || !system->particles.empty();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing || !particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        if (system->playing || !system->particles.empty()) return true;
    }
    return false;
}

void ParticleSystem::LateUpdate() {
    if (paused || (!playing && particles.empty())) return;
    Step(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    const ParticleShape::Sample where = shape.Pick(random);
    Particle particle;
    particle.lifetime = std::max(1e-4f, main.startLifetime.Pick(random.Value()));
    const float speed = main.startSpeed.Pick(random.Value());
    particle.size = main.startSize.Pick(random.Value());
    particle.rotation = main.startRotation.Pick(random.Value());
    particle.color = main.startColor.Pick(random.Value());
    particle.position = where.position;
    particle.velocity = where.direction * speed;
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(where.position);
        const Vector2 turned = Affine2D::Rotation(transform.Rotation()).ApplyVector(particle.velocity.XY());
        particle.velocity = {turned.x, turned.y, particle.velocity.z};
        const Vector3 scale = transform.LossyScale();
        particle.size *= 0.5f * (std::fabs(scale.x) + std::fabs(scale.y));
    }
    particles.push_back(particle);
}

void ParticleSystem::EmitBursts(double from, double to, bool includeStart) {
    for (const ParticleBurst& burst : emission.bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            const double at = static_cast<double>(burst.time) + static_cast<double>(cycle) * std::max(0.0f, burst.interval);
            if ((at > from || (includeStart && at >= from)) && at <= to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Step(float dt) {
    // Age and move what is alive first; particles born in this step start at age 0.
    const float fall = Gravity * main.gravityModifier * dt;
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity.y -= fall;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing && !emissionDone) {
        double emitTime = dt;
        if (delayLeft > 0.0) {
            const double used = std::min(delayLeft, emitTime);
            delayLeft -= used;
            emitTime -= used;
        }
        if (delayLeft <= 0.0 && (emitTime > 0.0 || burstsAtStartPending)) {
            const double length = std::max(1e-4, static_cast<double>(main.duration));
            double start = loopTime;
            double end = loopTime + emitTime;
            if (!main.loop && end >= length) {
                end = length;
                emissionDone = true;
            }
            if (emission.enabled) {
                rateCarry += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * (end - start);
                const double whole = std::floor(rateCarry + 1e-6);
                rateCarry -= whole;
                Emit(static_cast<int>(whole));
                // Each pass of the loop fires its bursts; a long step may cover several passes.
                bool includeStart = burstsAtStartPending;
                while (true) {
                    EmitBursts(start, std::min(end, length), includeStart);
                    if (!main.loop || end < length) break;
                    end -= length;
                    start = 0.0;
                    includeStart = true;
                }
            } else if (main.loop) {
                end = std::fmod(end, length);
            }
            burstsAtStartPending = false;
            loopTime = main.loop ? std::fmod(end, length) : end;
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (playing && emissionDone && particles.empty()) playing = false;
    if (!hasPlayed || playing || !particles.empty()) return;
    hasPlayed = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: GetObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(&GetObject()); break;
        case ParticleSystemStopAction::Callback: stopped.Raise(); break;
    }
}

void ParticleSystem::Draw(const RenderContext& context, DrawList& list) {
    if (particles.empty()) return;
    const std::shared_ptr<Sprite>& shown = sprite ? sprite : StockSprites::SoftDot();
    const Texture* texture = shown->GetTexture().get();
    const Rect uv = shown->UvRect();
    const Affine2D toScreen =
        main.simulationSpace == ParticleSimulationSpace::Local ? context.worldToScreen * LocalToWorld() : context.worldToScreen;
    const Color tint = SharedMaterial()->color;
    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.lifetime;
        float size = particle.size;
        if (sizeOverLifetime) size *= sizeOverLifetime->Pick(lived);
        Color color = particle.color * tint;
        if (colorOverLifetime) color = color * colorOverLifetime->Evaluate(lived);
        const Affine2D spin = Affine2D::Rotation(particle.rotation);
        const Vector2 right = spin.ApplyVector({size * 0.5f, 0});
        const Vector2 up = spin.ApplyVector({0, size * 0.5f});
        const Vector2 c = particle.position.XY();
        list.AddQuad(texture, uv,
                     {toScreen.Apply(c - right - up), toScreen.Apply(c + right - up), toScreen.Apply(c + right + up),
                      toScreen.Apply(c - right + up)},
                     color);
    }
}

}  // namespace Engine
