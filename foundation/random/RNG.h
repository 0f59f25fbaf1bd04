#pragma once

#include <cstdint>

namespace Velmora::Core {

// A process-wide xorshift generator with an approximately normal draw (the sum of three
// uniform ones). Its state lives in one unlocked static: main thread only. A state of 0 stays
// 0 and every draw then gives 0; that is the generator's nature and is kept.
class RNG {
public:
    // Starts as the system's millisecond tick count.
    static uint64_t seed();
    static void set_seed(uint64_t value);
    // In [-3, 3), mean 0, variance close to 1.
    static double snd();
    static float Get(float mean, float stdev) { return static_cast<float>(snd()) * stdev + mean; }

private:
    static uint64_t& State();
};

}  // namespace Velmora::Core
