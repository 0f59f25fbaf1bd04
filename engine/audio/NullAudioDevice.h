#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// The device for headless runs and for machines where no audio device opens. Nothing is heard,
// but every voice keeps its length in the clock it is given (the engine's unscaled frame time),
// so code that waits for a sound to end behaves as with real output.
class NullAudioDevice final : public IAudioDevice {
public:
    explicit NullAudioDevice(std::function<double()> now);

    int Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMix(int voice, float volume, float pan) override;
    bool HasOutput() const override { return false; }

private:
    struct Voice {
        double endTime;
        bool loop;
    };

    std::function<double()> now;
    std::unordered_map<int, Voice> voices;
    int nextVoice = 1;
};

}  // namespace Engine
