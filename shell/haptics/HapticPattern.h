#pragma once

#include <string>
#include <vector>

namespace Velmora::BlockGame {

// One pulse of a vibration pattern; times in seconds from the pattern's start.
struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

// A named sequence of pulses, played by its ID once registered.
struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;

    HapticPattern(std::string id, std::vector<HapticEvent> pattern) : ID(std::move(id)), Pattern(std::move(pattern)) {}
};

}  // namespace Velmora::BlockGame
