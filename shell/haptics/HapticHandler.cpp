#include "shell/haptics/HapticHandler.h"

#include "engine/time/Time.h"
#include "shell/haptics/Haptic.h"

namespace Velmora::BlockGame {

float HapticHandler::CurrentIntensity() const {
    return advancedSettings && dynamicIntensity ? pacing.Value(intensityRange, intensitySteps) : intensity;
}

void HapticHandler::Play() {
    if (advancedSettings && !pacing.TakePlay(Engine::Time::TimeSinceStart(), minDelay, dynamicIntensity, intensityResetTime, intensitySteps)) return;
    Haptic::Play(duration, CurrentIntensity());
}

}  // namespace Velmora::BlockGame
