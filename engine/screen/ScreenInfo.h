#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// The facts of the display the game draws on. Sizes are in pixels; the safe area is the part of
// the screen not covered by notches or rounded corners, in pixels from the lower-left corner.
struct ScreenInfo {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float DefaultDpi = 326.0f;
    static constexpr int DefaultRefreshRate = 60;

    int width = DefaultWidth;
    int height = DefaultHeight;
    float dpi = DefaultDpi;
    Rect safeArea{0, 0, static_cast<float>(DefaultWidth), static_cast<float>(DefaultHeight)};
    // Whole hertz; 0 when the display does not say.
    int refreshRate = DefaultRefreshRate;

    bool operator==(const ScreenInfo&) const = default;
};

}  // namespace Engine
