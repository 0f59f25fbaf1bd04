#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/random/RandomGenerator.h"

namespace Velmora::Core {

// Shuffles and samples on a process-wide generator of the engine's algorithm (main thread).
class Collections {
public:
    static Engine::RandomGenerator& RNG();

    // Each element gets a random byte as its sort key and the elements are sorted by key
    // (equal keys end in whatever order the sort leaves). Coarser than Fisher-Yates, but it is
    // the order this shuffle has always produced for a given generator, so it stays.
    template <class T>
    static void Shuffle(std::vector<T>& items, Engine::RandomGenerator& generator) {
        std::vector<uint8_t> keys(items.size());
        for (uint8_t& key : keys) key = static_cast<uint8_t>(generator.Next());
        std::vector<size_t> order(items.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
        std::vector<T> shuffled;
        shuffled.reserve(items.size());
        for (size_t index : order) shuffled.push_back(std::move(items[index]));
        items = std::move(shuffled);
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        Shuffle(items, RNG());
    }
    // Any collection with begin/end, clear and push_back: copied out, shuffled, put back.
    template <class Collection>
    static void ShuffleCollection(Collection& collection, Engine::RandomGenerator& generator) {
        std::vector<typename Collection::value_type> items(collection.begin(), collection.end());
        Shuffle(items, generator);
        collection.clear();
        for (auto& item : items) collection.push_back(std::move(item));
    }
    template <class Collection>
    static void ShuffleCollection(Collection& collection) {
        ShuffleCollection(collection, RNG());
    }

    // Algorithm R: min(sampleAmount, count) elements, each equally likely; a sample size of 0
    // or less samples nothing.
    template <class Result, class Source>
    static Result TakeReservoirSample(const Source& collection, int32_t sampleAmount) {
        Result result;
        if (sampleAmount <= 0) return result;
        std::vector<typename Source::value_type> slots;
        int64_t i = 0;
        for (const auto& element : collection) {
            if (i < sampleAmount) {
                slots.push_back(element);
            } else {
                const int64_t d = RNG().Range(0, static_cast<int>(std::min<int64_t>(i + 1, INT32_MAX)));
                if (d < sampleAmount) slots[static_cast<size_t>(d)] = element;
            }
            ++i;
        }
        for (auto& slot : slots) result.push_back(std::move(slot));
        return result;
    }
};

}  // namespace Velmora::Core
