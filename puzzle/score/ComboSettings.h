#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Velmora::BlockGame {

// The combo rules and tiers as content gives them; the scene adds the text templates and sounds.
struct ComboSettings {
    struct Tier {
        int comboLevel = 1;
        Engine::Color color = Engine::Color::White();
        // May contain "{combo}"; empty means the default text.
        std::string text;
    };

    float comboDelay = 0.2f;
    int stepsResetCounter = 3;
    bool shakeCamera = true;
    bool hapticFeedback = true;
    std::string defaultComboText;
    std::vector<Tier> tiers;
};

}  // namespace Velmora::BlockGame
