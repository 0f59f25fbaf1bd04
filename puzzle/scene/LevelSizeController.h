#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "puzzle/scene/ScreenSize.h"

namespace Velmora::BlockGame {

// Picks the layout preset that suits the main camera's screen best: matching orientation
// (3 points), a size within 100 pixels on both sides (1), and an aspect ratio within 0.06 (3),
// 0.12 (2) or 0.18 (1); the first of the best wins. Main thread.
class LevelSizeController final : public Engine::Component {
public:
    // Authored with the scene.
    std::vector<ScreenSize> screenSizes;

    const std::vector<ScreenSize>& ScreenSizes() const { return screenSizes; }

    // -1 without presets or without a main camera.
    int GetRecommendedScreenSizeIndex() const;
    // Null (with a warning) when none is recommended.
    const ScreenSize* GetRecommendedScreenSize() const;
};

}  // namespace Velmora::BlockGame
