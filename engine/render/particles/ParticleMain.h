#pragma once

#include <cstdint>

#include "engine/render/particles/MinMax.h"

namespace Engine {

enum class ParticleSimulationSpace { Local, World };
// What happens to the object once the system has stopped and its last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// The main settings of a particle system: timing, start values of each particle (times in
// seconds, speeds in world units per second, sizes in world units, rotations in degrees).
struct ParticleMain {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxFloat startRotation{0.0f};
    MinMaxColor startColor{Color::White()};
    // Multiples of 9.81 units per second squared downwards.
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    // 0 takes a seed from the order the systems were made (the same on every run).
    uint32_t randomSeed = 0;
};

}  // namespace Engine
