#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/haptics/HapticPattern.h"

namespace Velmora::BlockGame {

// The platform's vibration back end. Main thread.
class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    // A one-shot of duration seconds at intensity 0..1.
    virtual void Play(float duration = 0.3f, float intensity = 1.0f) = 0;
    virtual void Play(const std::string& patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    // Writes "[Haptic]: message" when verbose logging is on.
    void Log(std::string_view message) const;
    // Runs the action; an error is logged as "[Haptic]: errorMessage" followed by the error
    // itself, and dropped, so a failing platform call never stops the game.
    void Try(const std::function<void()>& action, std::string_view errorMessage) const;
};

}  // namespace Velmora::BlockGame
