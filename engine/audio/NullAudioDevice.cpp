#include "engine/audio/NullAudioDevice.h"

namespace Engine {

NullAudioDevice::NullAudioDevice(std::function<double()> now_) : now(std::move(now_)) {}

int NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    // Ended voices are dropped here, so the table stays as small as what is playing.
    const double time = now();
    std::erase_if(voices, [time](const auto& entry) { return !entry.second.loop && entry.second.endTime <= time; });
    const int voice = nextVoice++;
    voices[voice] = Voice{time + static_cast<double>(clip->Length()) / static_cast<double>(settings.pitch), settings.loop};
    return voice;
}

void NullAudioDevice::Stop(int voice) { voices.erase(voice); }

bool NullAudioDevice::IsPlaying(int voice) const {
    const auto found = voices.find(voice);
    if (found == voices.end()) return false;
    return found->second.loop || now() < found->second.endTime;
}

void NullAudioDevice::SetMix(int, float, float) {}

}  // namespace Engine
