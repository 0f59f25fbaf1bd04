#pragma once

namespace Velmora::Core {

// Two numeric helpers and the tolerances the foundation compares floats with.
class Math {
public:
    static constexpr float Epsilon = 1e-5f;
    static constexpr float SqrEpsilon = 1e-10f;

    // The fractional part, x - floor(x), computed in double precision.
    static float Frac(float x);
    // value, moved at most posRateLimit up or negRateLimit down from prevValue.
    static float RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit);
};

}  // namespace Velmora::Core
