#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "shell/audio/AudioType.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// A music player: a looping source whose volume follows the music volume of AudioController
// times its own multiplier. One player is active at a time; activating one silences the last.
// The default player is the one to come back to. Main thread.
class MusicSource final : public Engine::Component {
public:
    static constexpr float FadeTime = 0.3f;

    // Set with the scene.
    bool activateAutomatically = false;
    Engine::Ref<Engine::AudioSource> audioSource;
    float volumeMultiplier = 1.0f;

    static MusicSource* DefaultMusicSource();
    static MusicSource* ActiveMusicSource();

    // Sets the source up (looping, not playing on creation, at the music volume) and follows
    // volume changes; done when created with activateAutomatically.
    void Init();
    // Silences and stops the active player, then plays this one and fades it in to full.
    void Activate();
    void SetAsDefault();
    // Activates the default player unless it is already the active one.
    static void ActivateDefault();
    // Volume = music volume x factor x volumeMultiplier.
    void SetVolume(float factor);
    void Fade(float value, float duration, float delay = 0.0f, SimpleCallback onComplete = {});
    bool IsActive() const;
    void Unload();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVolumeChanged(AudioType type, float volume);
    float FullVolume() const;

    Engine::TweenCase fadeTweenCase;
    bool subscribed = false;
};

}  // namespace Velmora::BlockGame
