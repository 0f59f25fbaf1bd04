#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Velmora::BlockGame {

// Screen measures shared by the screens. Main thread.
class UIUtils {
public:
    // Width over height of a 9 : 16 phone; anything wider counts as a wide screen (a tablet).
    static constexpr float PhoneAspect = 0.5625f;

    UIUtils() = delete;

    static bool IsWideScreen(const Engine::Camera& camera);
    // Matches the scaler to the screen's height on wide screens, else to its width.
    static void MatchSize(Engine::CanvasScaler& canvasScaler);
    // The longer of the camera's pixel sides over the shorter one (at least 1).
    static float GetAspectRatio(const Engine::Camera& camera);
    static float GetDeviceDiagonalSizeInInches();
    static float GetDeviceDiagonalSizeInInches(const Engine::Camera& camera);
    // The part of a screen rectangle that the portrait layout uses: the rectangle itself, or on a
    // screen wider than 9 : 16 a centred column of the screen height's portrait width (the layout
    // shows letterboxed rather than stretched).
    static Engine::Rect PortraitColumn(Engine::Rect area);
};

}  // namespace Velmora::BlockGame
