#include "foundation/utils/Easing.h"

#include "engine/tween/Ease.h"

namespace Velmora::Core {

namespace {

using Type = Engine::Ease::Type;
using Curve = float (*)(float, float, float, float);

float Eased(Type type, float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    return b + c * Engine::Ease::Interpolate(type, t / d);
}

// Out from b to b + c/2 over the first half, In from there to b + c over the second.
float OutIn(Curve out, Curve in, float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    if (t < d / 2.0f) return out(t * 2.0f, b, c / 2.0f, d);
    return in(t * 2.0f - d, b + c / 2.0f, c / 2.0f, d);
}

}  // namespace

float Easing::EaseNone(float t, float b, float c, float d) { return Eased(Type::Linear, t, b, c, d); }

#define STONEWAKE_EASING_FAMILY(Family)                                                                  \
    float Easing::EaseIn##Family(float t, float b, float c, float d) { return Eased(Type::In##Family, t, b, c, d); } \
    float Easing::EaseOut##Family(float t, float b, float c, float d) { return Eased(Type::Out##Family, t, b, c, d); } \
    float Easing::EaseInOut##Family(float t, float b, float c, float d) {                                \
        return Eased(Type::InOut##Family, t, b, c, d);                                                    \
    }                                                                                                     \
    float Easing::EaseOutIn##Family(float t, float b, float c, float d) {                                \
        return OutIn(&EaseOut##Family, &EaseIn##Family, t, b, c, d);                                      \
    }

STONEWAKE_EASING_FAMILY(Quad)
STONEWAKE_EASING_FAMILY(Cubic)
STONEWAKE_EASING_FAMILY(Quart)
STONEWAKE_EASING_FAMILY(Quint)
STONEWAKE_EASING_FAMILY(Sine)
STONEWAKE_EASING_FAMILY(Circ)
STONEWAKE_EASING_FAMILY(Elastic)
STONEWAKE_EASING_FAMILY(Back)
STONEWAKE_EASING_FAMILY(Bounce)

#undef STONEWAKE_EASING_FAMILY

// The Expo curves never quite reach their end in the published equations: In starts 0.001 c low
// and Out overshoots by 0.001 c, and those offsets are part of the curve shape callers rely on.
float Easing::EaseInExpo(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    if (t == 0.0f) return b;
    return b + c * (Engine::Ease::Interpolate(Type::InExpo, t / d) - 0.001f);
}

float Easing::EaseOutExpo(float t, float b, float c, float d) {
    if (d <= 0.0f || t == d) return b + c;
    return b + c * 1.001f * Engine::Ease::Interpolate(Type::OutExpo, t / d);
}

float Easing::EaseInOutExpo(float t, float b, float c, float d) {
    if (d <= 0.0f || t == d) return b + c;
    if (t == 0.0f) return b;
    const float eased = Engine::Ease::Interpolate(Type::InOutExpo, t / d);
    if (t < d / 2.0f) return b + c * (eased - 0.0005f);
    return b + c * 1.0005f * eased;
}

float Easing::EaseOutInExpo(float t, float b, float c, float d) { return OutIn(&EaseOutExpo, &EaseInExpo, t, b, c, d); }

}  // namespace Velmora::Core
