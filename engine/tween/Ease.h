#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The named ease curves of the tween facility: Penner's families as In, Out and InOut, plus
// Linear. Interpolate maps a progress t to an eased fraction; t = 0 gives exactly 0 and t = 1
// exactly 1. Values of t outside [0, 1] are not clamped: they follow the curve's formula.
class Ease {
public:
    enum class Type : uint8_t {
        Linear,
        InSine, OutSine, InOutSine,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InBack, OutBack, InOutBack,
        InElastic, OutElastic, InOutElastic,
        InBounce, OutBounce, InOutBounce,
    };
    static constexpr int TypeCount = 31;

    static float Interpolate(Type type, float t);

    // The curve's name as content writes it ("OutQuad"); FromName is its inverse.
    static std::string_view Name(Type type);
    static std::optional<Type> FromName(std::string_view name);
};

}  // namespace Engine
