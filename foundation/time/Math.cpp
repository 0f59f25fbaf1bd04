#include "foundation/time/Math.h"

#include <cmath>

namespace Velmora::Core {

float Math::Frac(float x) {
    const double value = x;
    return static_cast<float>(value - std::floor(value));
}

float Math::RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit) {
    const float change = value - prevValue;
    if (change > posRateLimit) return prevValue + posRateLimit;
    if (change < -negRateLimit) return prevValue - negRateLimit;
    return value;
}

}  // namespace Velmora::Core
