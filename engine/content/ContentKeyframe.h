#pragma once

namespace Engine {

// One key of an authored curve, as content writes it: [time, value] or
// [time, value, inTangent, outTangent] (tangents are slopes; 0 when left out).
struct ContentKeyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const ContentKeyframe&) const = default;
};

}  // namespace Engine
