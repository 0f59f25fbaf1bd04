#include "engine/random/RandomGenerator.h"

namespace Engine {

RandomGenerator::State RandomGenerator::Seeded(uint32_t seed) {
    // Spread the seed over the state as a Mersenne-style initialiser does, so nearby seeds differ.
    State seeded{};
    uint32_t value = seed;
    for (auto& word : seeded) {
        word = value;
        value = 1812433253u * (value ^ (value >> 30)) + 1u;
    }
    if ((seeded[0] | seeded[1] | seeded[2] | seeded[3]) == 0) seeded[0] = 1;
    return seeded;
}

uint32_t RandomGenerator::Next() {
    // xorshift128: small state, fast, and good enough for gameplay choices.
    State& s = state;
    uint32_t t = s[3];
    const uint32_t first = s[0];
    s[3] = s[2];
    s[2] = s[1];
    s[1] = first;
    t ^= t << 11;
    t ^= t >> 8;
    s[0] = t ^ first ^ (first >> 19);
    return s[0];
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Value() { return static_cast<float>(Next() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }

}  // namespace Engine
