#pragma once

#include <cstdint>

namespace Engine {

// The small generator of one particle system. Effects draw from their own sequence so that
// what they show never shifts the game's random choices, and a seed replays them exactly.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed) { state = seed != 0 ? seed : 0x9E3779B9u; }
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t state = 1;
};

}  // namespace Engine
