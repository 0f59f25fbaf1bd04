#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// The engine's xorshift128 generator as a value: the global Random runs one, and code that
// needs a sequence of its own (a seeded shuffle, a generator per collection) makes another,
// so every random draw in the game follows the same algorithm.
class RandomGenerator {
public:
    using State = std::array<uint32_t, 4>;

    explicit RandomGenerator(uint32_t seed) : state(Seeded(seed)) {}
    explicit RandomGenerator(const State& state_) : state(state_) {}

    static State Seeded(uint32_t seed);

    const State& GetState() const { return state; }
    void SetState(const State& value) { state = value; }

    uint32_t Next();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [0, 1], both ends included.
    float Value();
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }

private:
    State state;
};

}  // namespace Engine
