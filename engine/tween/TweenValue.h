#pragma once

#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The values a tween can interpolate. Interpolation is unclamped so overshooting eases
// (Back, Elastic) and authored curves above 1 carry past the end value.
inline float TweenLerp(float from, float to, float t) { return Mathf::LerpUnclamped(from, to, t); }
inline Vector2 TweenLerp(Vector2 from, Vector2 to, float t) { return Vector2::LerpUnclamped(from, to, t); }
inline Vector3 TweenLerp(Vector3 from, Vector3 to, float t) { return Vector3::LerpUnclamped(from, to, t); }
inline Color TweenLerp(Color from, Color to, float t) { return Color::LerpUnclamped(from, to, t); }

template <class T>
concept TweenValue = requires(T value, float t) {
    { TweenLerp(value, value, t) } -> std::same_as<T>;
};

}  // namespace Engine
