#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The one seedable generator behind every random choice of the game (main thread). Its state
// can be read and restored, so a sequence can be replayed; tests fix the seed.
class Random {
public:
    using State = std::array<uint32_t, 4>;

    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();

private:
    static uint32_t Next();
};

}  // namespace Engine
