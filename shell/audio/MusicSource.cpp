#include "shell/audio/MusicSource.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

namespace {

struct MusicState {
    explicit MusicState(Engine::Runtime&) {}
    Engine::Ref<MusicSource> defaultMusicSource;
    Engine::Ref<MusicSource> activeMusicSource;
};

MusicState& State() { return Engine::Runtime::Current().GetService<MusicState>(); }

}  // namespace

MusicSource* MusicSource::DefaultMusicSource() { return State().defaultMusicSource.Get(); }
MusicSource* MusicSource::ActiveMusicSource() { return State().activeMusicSource.Get(); }

void MusicSource::Awake() {
    if (activateAutomatically) Init();
}

void MusicSource::Init() {
    if (!audioSource) audioSource = GetObject().GetComponent<Engine::AudioSource>();
    if (!audioSource) return;
    audioSource->SetLoop(true);
    audioSource->SetPlayOnAwake(false);
    audioSource->SetVolume(FullVolume());
    if (!subscribed) AudioController::VolumeChanged().Subscribe(this, &MusicSource::OnVolumeChanged);
    subscribed = true;
}

float MusicSource::FullVolume() const { return AudioController::GetVolume(AudioType::Music) * volumeMultiplier; }

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
    if (type == AudioType::Music && audioSource) audioSource->SetVolume(volume * volumeMultiplier);
}

void MusicSource::Activate() {
    MusicState& state = State();
    if (MusicSource* previous = state.activeMusicSource.Get(); previous != nullptr && previous != this) {
        previous->fadeTweenCase.Kill();
        if (previous->audioSource) {
            previous->audioSource->SetVolume(0.0f);
            previous->audioSource->Stop();
        }
    }
    state.activeMusicSource = this;
    if (!audioSource) return;
    audioSource->SetVolume(0.0f);
    audioSource->Play();
    Fade(FullVolume(), FadeTime);
}

void MusicSource::SetAsDefault() { State().defaultMusicSource = this; }

void MusicSource::ActivateDefault() {
    MusicState& state = State();
    MusicSource* fallback = state.defaultMusicSource.Get();
    if (fallback != nullptr && fallback != state.activeMusicSource.Get()) fallback->Activate();
}

void MusicSource::SetVolume(float factor) {
    if (audioSource) audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * factor * volumeMultiplier);
}

void MusicSource::Fade(float value, float duration, float delay, SimpleCallback onComplete) {
    fadeTweenCase.Kill();
    Engine::Ref<Engine::AudioSource> target = audioSource;
    if (!target) return;
    fadeTweenCase = Engine::Tween::To(
                        *this, [target] { return target->Volume(); }, value, duration,
                        [target](float volume) {
                            if (target) target->SetVolume(volume);
                        })
                        .SetDelay(delay);
    if (onComplete) fadeTweenCase.OnComplete(std::move(onComplete));
}

bool MusicSource::IsActive() const { return State().activeMusicSource.Get() == this; }

void MusicSource::Unload() {
    fadeTweenCase.Kill();
    if (subscribed) AudioController::VolumeChanged().Unsubscribe(this, &MusicSource::OnVolumeChanged);
    subscribed = false;
}

void MusicSource::OnDestroy() { Unload(); }

}  // namespace Velmora::BlockGame
