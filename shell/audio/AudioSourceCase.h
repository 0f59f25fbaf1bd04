#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "shell/audio/AudioType.h"

namespace Velmora::BlockGame {

// One pooled sound source on its own object "[AUDIO SOURCE OBJECT]", kept across scene loads.
// It remembers the type and volume factor of the clip it plays, so that a volume change can
// rescale a sound that is already playing. Main thread.
class AudioSourceCase {
public:
    // Makes the object with a source that does not play on creation, with the default 3-D settings.
    AudioSourceCase();

    Engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    Engine::Object* SourceObject() const { return sourceObject.Get(); }
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
    // False once its object has been destroyed by someone else.
    bool IsAlive() const { return static_cast<bool>(audioSource); }
    AudioType Type() const { return audioType; }

    // Volume = the type's volume x clipVolume.
    void Play(std::shared_ptr<const Engine::AudioClip> clip, float clipVolume, AudioType type = AudioType::Sound);
    // Rescales a playing clip of the given type to a new type volume.
    void OverrideVolume(AudioType type, float volume);

private:
    Engine::Ref<Engine::AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    Engine::Ref<Engine::Object> sourceObject;
};

}  // namespace Velmora::BlockGame
