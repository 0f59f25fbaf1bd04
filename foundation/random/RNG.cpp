#include "foundation/random/RNG.h"

#include <chrono>

namespace Velmora::Core {

uint64_t& RNG::State() {
    // A signed 32-bit tick count widened with its sign, as the generator has always been seeded.
    static uint64_t state = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count())));
    return state;
}

uint64_t RNG::seed() { return State(); }

void RNG::set_seed(uint64_t value) { State() = value; }

double RNG::snd() {
    uint64_t& state = State();
    double sum = 0.0;
    for (int round = 0; round < 3; ++round) {
        const uint64_t old = state;
        uint64_t x = old;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state = x;
        sum += static_cast<double>(static_cast<int64_t>(old + x)) / 9223372036854775808.0;
    }
    return sum;
}

}  // namespace Velmora::Core
