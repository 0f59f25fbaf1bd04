#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Where voices play: SDL_mixer's channels, or a null device that only keeps time. A voice is
// one playback of a clip, named by a positive id that is never reused. Main thread.
class IAudioDevice {
public:
    struct VoiceSettings {
        float volume = 1.0f;  // 0..1
        float pan = 0.0f;     // -1 left .. +1 right
        float pitch = 1.0f;   // speed factor, already clamped by the caller
        bool loop = false;
    };

    virtual ~IAudioDevice() = default;

    // Starts a voice; 0 when it could not start.
    virtual int Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Volume and pan of a playing voice; pitch and looping are fixed when it starts.
    virtual void SetMix(int voice, float volume, float pan) = 0;
    // True when sound reaches a speaker.
    virtual bool HasOutput() const = 0;
};

}  // namespace Engine
