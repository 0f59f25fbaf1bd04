#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/java/JavaValue.h"
#include "shell/haptics/BaseHapticWrapper.h"

namespace Velmora::BlockGame {

// Vibration on Android through the Java bridge: the activity's "vibrator" service, with
// VibrationEffect one-shots and waveforms from SDK 26 on and plain millisecond calls before.
// Millisecond counts and amplitudes are computed in 32-bit float arithmetic and truncated.
class AndroidHapticWrapper final : public BaseHapticWrapper {
public:
    struct AndroidHapticPattern {
        std::vector<std::int64_t> Pattern;  // milliseconds, alternating as the events give them
        std::vector<std::int32_t> Amplitudes;
    };

    // 1..255 for an intensity (clamped to 0..1).
    static std::int32_t Amplitude(float intensity);
    // Whole milliseconds of a span in seconds, truncated.
    static std::int64_t Milliseconds(float seconds);
    static AndroidHapticPattern Convert(const HapticPattern& pattern);

    void Init() override;
    void Play(float duration = 0.3f, float intensity = 1.0f) override;
    void Play(const std::string& patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;

private:
    std::map<std::int32_t, AndroidHapticPattern> registeredPatterns;
    Engine::Platform::JavaObject vibrationService;
    int sdkVersion = 0;
};

}  // namespace Velmora::BlockGame
