#include "shell/audio/AudioSave.h"

#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

void AudioSave::Flush() {
    VolumeDatas.clear();
    for (const AudioType type : {AudioType::Music, AudioType::Sound})
        VolumeDatas.push_back({type, AudioController::GetVolume(type)});
}

}  // namespace Velmora::BlockGame
