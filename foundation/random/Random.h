#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"

namespace Velmora::Core {

// A generator of the engine's algorithm seeded from a text (the same text, the same sequence,
// on every platform), plus two draws on the engine's global generator.
class Random : public Engine::RandomGenerator {
public:
    explicit Random(std::string_view seed);

    // Picks by weight with the global generator; when nothing is picked (all weights 0) a value
    // is chosen uniformly by index. An empty list throws std::out_of_range.
    template <class T>
    static T GetWeightedRandom(const std::vector<std::pair<T, float>>& values) {
        if (values.empty()) throw std::out_of_range("Random.GetWeightedRandom: the list is empty");
        float total = 0.0f;
        for (const auto& [value, weight] : values) total += weight;
        float pick = total * Engine::Random::Value();
        for (const auto& [value, weight] : values) {
            if (pick < weight) return value;
            pick -= weight;
        }
        return values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))].first;
    }

    // The same text always gives the same value, and the global sequence is left as it was.
    // Main thread.
    static float GetRandomFromStringSeed(std::string_view seed, float minInclusive, float maxInclusive);
};

}  // namespace Velmora::Core
