#pragma once

namespace Velmora::BlockGame {

// A one-shot vibration preset: its length in seconds and its strength from 0 to 1.
struct HapticData {
    float Duration = 0.0f;
    float Intensity = 0.0f;

    constexpr HapticData(float duration, float intensity = 0.0f) : Duration(duration), Intensity(intensity) {}
};

}  // namespace Velmora::BlockGame
