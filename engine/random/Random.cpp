#include "engine/random/Random.h"

#include <chrono>
#include <cmath>

#include "engine/random/RandomGenerator.h"

namespace Engine {

namespace {

RandomGenerator& Current() {
    static RandomGenerator generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) { Current().SetState(RandomGenerator::Seeded(seed)); }
Random::State Random::GetState() { return Current().GetState(); }
void Random::SetState(const State& state) { Current().SetState(state); }

uint32_t Random::Next() { return Current().Next(); }

int Random::Range(int minInclusive, int maxExclusive) { return Current().Range(minInclusive, maxExclusive); }

float Random::Value() { return Current().Value(); }
float Random::Range(float minInclusive, float maxInclusive) { return Current().Range(minInclusive, maxInclusive); }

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
