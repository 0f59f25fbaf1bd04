#pragma once

#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace Velmora::BlockGame {

// Fisher-Yates with the engine's global generator: for n from the count down to 2, entry n - 1
// swaps with a uniformly drawn entry below n.
template <class T>
void Shuffle(std::vector<T>& items) {
    for (int n = static_cast<int>(items.size()); n >= 2; --n) {
        std::swap(items[static_cast<std::size_t>(n - 1)], items[static_cast<std::size_t>(Engine::Random::Range(0, n))]);
    }
}

}  // namespace Velmora::BlockGame
