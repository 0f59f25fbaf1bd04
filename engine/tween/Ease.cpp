#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float HalfPi = Mathf::Pi / 2.0f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
// One elastic period is 0.3 of the duration (0.45 for InOut), starting a quarter period in.
constexpr float ElasticFrequency = 2.0f * Mathf::Pi / 3.0f;
constexpr float ElasticInOutFrequency = 2.0f * Mathf::Pi / 4.5f;

constexpr std::array<std::string_view, Ease::TypeCount> Names{
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// The polynomial families share one shape: t^n in, its mirror out, the two joined at half time.
float PowerIn(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float PowerOut(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float PowerInOut(float t, int power) {
    if (t < 0.5f) return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
    return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

// Outside [0, 1] the circle has no value; holding the root at 0 keeps the result a number.
float SafeRoot(float x) { return std::sqrt(std::max(0.0f, x)); }

float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Ease::Interpolate(Type type, float t) {
    // Every curve meets its end points exactly, whatever rounding its formula has there.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    switch (type) {
        case Type::Linear: return t;
        case Type::InSine: return 1.0f - std::cos(t * HalfPi);
        case Type::OutSine: return std::sin(t * HalfPi);
        case Type::InOutSine: return -(std::cos(Mathf::Pi * t) - 1.0f) / 2.0f;
        case Type::InQuad: return PowerIn(t, 2);
        case Type::OutQuad: return t * (2.0f - t);
        case Type::InOutQuad: return PowerInOut(t, 2);
        case Type::InCubic: return PowerIn(t, 3);
        case Type::OutCubic: return PowerOut(t, 3);
        case Type::InOutCubic: return PowerInOut(t, 3);
        case Type::InQuart: return PowerIn(t, 4);
        case Type::OutQuart: return PowerOut(t, 4);
        case Type::InOutQuart: return PowerInOut(t, 4);
        case Type::InQuint: return PowerIn(t, 5);
        case Type::OutQuint: return PowerOut(t, 5);
        case Type::InOutQuint: return PowerInOut(t, 5);
        case Type::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Type::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Type::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Type::InCirc: return 1.0f - SafeRoot(1.0f - t * t);
        case Type::OutCirc: return SafeRoot(1.0f - (t - 1.0f) * (t - 1.0f));
        case Type::InOutCirc:
            return t < 0.5f ? (1.0f - SafeRoot(1.0f - 4.0f * t * t)) / 2.0f
                            : (SafeRoot(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Type::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
        case Type::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
        }
        case Type::InOutBack: {
            constexpr float c = BackInOutOvershoot;
            if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
        case Type::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ElasticFrequency);
        case Type::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ElasticFrequency) + 1.0f;
        case Type::InOutElastic: {
            const float wave = std::sin((20.0f * t - 11.125f) * ElasticInOutFrequency);
            if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f;
            return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
        }
        case Type::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Type::OutBounce: return BounceOut(t);
        case Type::InOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

std::string_view Ease::Name(Type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view{};
}

std::optional<Ease::Type> Ease::FromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Type>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
