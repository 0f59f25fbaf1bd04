#include "puzzle/settings/SettingsClickSound.h"

#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

void SettingsClickSound::Play() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
}

}  // namespace Velmora::BlockGame
