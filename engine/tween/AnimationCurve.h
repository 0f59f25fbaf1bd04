#pragma once

#include <vector>

namespace Engine {

// One key of an authored curve: at `time` the curve passes through `value`, arriving with the
// slope `inTangent` and leaving with `outTangent` (value units per time unit).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// An authored keyframe curve (content gives the keys). Between two keys it is the cubic Hermite
// spline of their values and tangents; before the first key and after the last it holds their
// values. An empty curve is 0 everywhere. Used as a custom ease, its value at the tween's
// progress is the eased fraction.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (equal times keep their order). Throws std::invalid_argument
    // "AnimationCurve: keyframe values must be finite" when a key holds NaN or infinity.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
