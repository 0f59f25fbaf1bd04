#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "shell/audio/AudioClips.h"
#include "shell/audio/AudioType.h"

namespace Velmora::BlockGame {

// The game's short sounds on a pool of reusable sources, and one saved volume per AudioType
// (the save store's "audio" entry). A sound takes the first idle source; a new source is made
// only when all are busy, and the pool never shrinks. Main thread; the state belongs to the
// running engine, and the listener and sources live on objects kept across scene loads.
class AudioController {
public:
    static constexpr float DefaultMaxDistance = 30.0f;
    static constexpr float DefaultSpread = 180.0f;
    // Full volume at the source, silent at the maximum distance, easing in and out between.
    static std::shared_ptr<const Engine::AnimationCurve> DefaultRolloffCurve();

    // Needs the save store initialised. Without a sound list it logs and sets nothing up.
    static void Init(std::shared_ptr<const BlockGame::AudioClips> audioClips, int audioSourcesPoolSize);
    // The 3-D settings of sources made afterwards.
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                               std::shared_ptr<const Engine::AnimationCurve> rolloffCurve);
    static void ApplyDefaultSettings(Engine::AudioSource& source);

    // The sound list given to Init, or null.
    static const BlockGame::AudioClips* AudioClips();
    static Engine::AudioListener* AudioListener();

    // A 2-D sound; minDelay is accepted and not used.
    static void PlaySound(std::shared_ptr<const Engine::AudioClip> clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    // A 3-D sound at a point.
    static void PlaySound(std::shared_ptr<const Engine::AudioClip> clip, Engine::Vector3 position, float volumePercentage = 1.0f,
                          float pitch = 1.0f, float minDelay = 0.0f);

    // Rescales the playing sounds of the type at once, stores the volume and asks for a save.
    static void SetVolume(AudioType audioType, float volume);
    // 1 when none is stored.
    static float GetVolume(AudioType audioType);
    // The volume is exactly 1.
    static bool IsAudioTypeActive(AudioType audioType);

    // Makes the listener when missing and puts it under parent at its origin.
    static Engine::Transform& AttachAudioListener(Engine::Transform& parent);
    // Takes the listener out from under its parent and keeps it across scene loads again.
    static void ResetAudioLisenerParent();
    // Stops every playing pooled source.
    static void ReleaseSources();

    static Engine::Event<AudioType, float>& VolumeChanged();

private:
    static void Play(std::shared_ptr<const Engine::AudioClip> clip, float volumePercentage, float pitch,
                     const Engine::Vector3* position);
};

}  // namespace Velmora::BlockGame
