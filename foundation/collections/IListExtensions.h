#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/random/RandomGenerator.h"

namespace Velmora::Core {

// Fisher-Yates from the end: for n from count - 1 down to 1, the entry at n swaps with one
// drawn uniformly from 0 to n. The draw is given as drawBelow(bound), uniform in [0, bound),
// so every shuffle of the game, whichever generator it uses, is this one algorithm. Main thread.
class IListExtensions {
public:
    template <class List, class DrawBelow>
        requires std::invocable<DrawBelow&, int>
    static void Shuffle(List& list, DrawBelow&& drawBelow) {
        for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
            const int k = static_cast<int>(drawBelow(n + 1));
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // With this class's own generator, never reseeded.
    template <class List>
    static void Shuffle(List& list) {
        Shuffle(list, [](int bound) { return Random().Range(0, bound); });
    }

    static Engine::RandomGenerator& Random();
};

}  // namespace Velmora::Core
