#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCase.h"
#include "shell/audio/AudioType.h"
#include "shell/pacing/PlayPacing.h"

namespace Velmora::BlockGame {

// Per-use sound settings, authored where a sound is played: a volume factor and, with advanced
// settings, a minimum delay between plays and a pitch that climbs in steps while plays follow
// each other closely. Plays on its own source when one is set, else through AudioController.
// Init before use, Unload when done. Main thread.
class AudioClipHandler {
public:
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;  // seconds
    bool dynamicPitch = false;
    Engine::Vector2 pitchRange{1.0f, 1.0f};
    int pitchSteps = 1;
    float pitchResetTime = 0.0f;  // seconds
    Engine::Ref<Engine::AudioSource> customAudioSource;

    AudioClipHandler() = default;
    AudioClipHandler(const AudioClipHandler&) = delete;
    AudioClipHandler& operator=(const AudioClipHandler&) = delete;
    ~AudioClipHandler();

    void Init();
    void Play(std::shared_ptr<const Engine::AudioClip> clip);
    void Play(std::shared_ptr<const Engine::AudioClip> clip, Engine::Vector3 position);
    // Tweens the custom source's volume.
    void DoVolume(float volume, float duration);
    void StopPlaying();
    void Unload();

    // The pitch the next play would use (advances no step).
    float CurrentPitch() const;

private:
    void PlayWith(std::shared_ptr<const Engine::AudioClip> clip, const Engine::Vector3* position);
    void OnVolumeChanged(AudioType type, float volume);

    PlayPacing pacing;
    bool subscribed = false;
    Engine::TweenCase volumeTweenCase;
};

}  // namespace Velmora::BlockGame
