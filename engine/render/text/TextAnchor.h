#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// Which point of a text block sits at its object's origin.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The anchor as a fraction of the block (0, 0 lower-left; 1, 1 upper-right).
constexpr Vector2 AnchorPivot(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Engine
