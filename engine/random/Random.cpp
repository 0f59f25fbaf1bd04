#include "engine/random/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {

namespace {

Random::State Seeded(uint32_t seed) {
    // Spread the seed over the state as a Mersenne-style initialiser does, so nearby seeds differ.
    Random::State state{};
    uint32_t value = seed;
    for (auto& word : state) {
        word = value;
        value = 1812433253u * (value ^ (value >> 30)) + 1u;
    }
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
    return state;
}

Random::State& Current() {
    static Random::State state =
        Seeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

}  // namespace

void Random::InitState(uint32_t seed) { Current() = Seeded(seed); }
Random::State Random::GetState() { return Current(); }
void Random::SetState(const State& state) { Current() = state; }

uint32_t Random::Next() {
    // xorshift128: small state, fast, and good enough for gameplay choices.
    State& s = Current();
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

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Value() { return static_cast<float>(Next() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 6.28318530718f;
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace Engine
