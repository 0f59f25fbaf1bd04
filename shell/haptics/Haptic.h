#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "shell/haptics/BaseHapticWrapper.h"
#include "shell/haptics/HapticData.h"
#include "shell/haptics/HapticPattern.h"

namespace Velmora::BlockGame {

// Vibration for game events, behind an on/off switch kept in the save store ("haptic"). The
// platform back end is chosen when first used: Android's vibrator through the Java bridge; on
// other platforms there is none, so the switch is still saved and playing does nothing. Main
// thread; the state belongs to the running engine.
class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
    static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
    static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};
    static const HapticPattern PATTERN_LIGHT;

    // Reads the switch from the save store (initialised first) and sets up the back end.
    static void Init();

    static bool IsActive();
    // Stores the switch, asks for a save and raises StateChanged.
    static void SetIsActive(bool value);
    static bool IsInitialized();
    static bool VerboseLogging();
    static void EnableVerboseLogging();
    // The platform back end, or null where there is none.
    static BaseHapticWrapper* WRAPPER();

    static void Play(const HapticData& data);
    // Nothing unless haptics are on, duration > 0 and a back end exists.
    static void Play(float duration, float intensity = 1.0f);
    static void Play(const HapticPattern& pattern);
    // Nothing unless haptics are on and a back end exists; an unregistered id does nothing.
    static void Play(const std::string& patternID);
    static void RegisterPattern(const HapticPattern& pattern);

    static Engine::Event<bool>& StateChanged();
};

}  // namespace Velmora::BlockGame
