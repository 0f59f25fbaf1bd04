#include "foundation/collections/Collections.h"

#include <chrono>

#include "foundation/collections/IListExtensions.h"

namespace Velmora::Core {

namespace {

uint32_t ClockSeed() { return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }

}  // namespace

Engine::RandomGenerator& Collections::RNG() {
    static Engine::RandomGenerator generator(ClockSeed());
    return generator;
}

Engine::RandomGenerator& IListExtensions::Random() {
    static Engine::RandomGenerator generator(ClockSeed() ^ 0x9E3779B9u);
    return generator;
}

}  // namespace Velmora::Core
