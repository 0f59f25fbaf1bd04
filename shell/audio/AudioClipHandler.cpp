#include "shell/audio/AudioClipHandler.h"

#include <utility>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

AudioClipHandler::~AudioClipHandler() { Unload(); }

void AudioClipHandler::Init() {
    if (!subscribed) AudioController::VolumeChanged().Subscribe(this, &AudioClipHandler::OnVolumeChanged);
    subscribed = true;
    pacing.Reset();
}

void AudioClipHandler::Unload() {
    volumeTweenCase.Kill();
    if (subscribed) AudioController::VolumeChanged().Unsubscribe(this, &AudioClipHandler::OnVolumeChanged);
    subscribed = false;
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
    if (type == audioType && customAudioSource) customAudioSource->SetVolume(clipVolume * volume);
}

float AudioClipHandler::CurrentPitch() const { return advancedSettings && dynamicPitch ? pacing.Value(pitchRange, pitchSteps) : 1.0f; }

void AudioClipHandler::Play(std::shared_ptr<const Engine::AudioClip> clip) { PlayWith(std::move(clip), nullptr); }

void AudioClipHandler::Play(std::shared_ptr<const Engine::AudioClip> clip, Engine::Vector3 position) { PlayWith(std::move(clip), &position); }

void AudioClipHandler::PlayWith(std::shared_ptr<const Engine::AudioClip> clip, const Engine::Vector3* position) {
    if (advancedSettings && !pacing.TakePlay(Engine::Time::TimeSinceStart(), minDelay, dynamicPitch, pitchResetTime, pitchSteps)) return;
    const float pitch = CurrentPitch();
    if (Engine::AudioSource* source = customAudioSource.Get()) {
        if (position != nullptr) source->GetTransform().SetPosition(*position);
        source->SetClip(std::move(clip));
        source->SetPitch(pitch);
        source->SetVolume(clipVolume * AudioController::GetVolume(audioType));
        source->Play();
    } else if (position != nullptr) {
        AudioController::PlaySound(std::move(clip), *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(std::move(clip), clipVolume, pitch);
    }
}

void AudioClipHandler::DoVolume(float volume, float duration) {
    volumeTweenCase.Kill();
    Engine::Ref<Engine::AudioSource> target = customAudioSource;
    if (!target) return;
    volumeTweenCase = Engine::Tween::To(
        *target, [target] { return target->Volume(); }, volume, duration, [target](float value) { target->SetVolume(value); });
}

void AudioClipHandler::StopPlaying() {
    if (customAudioSource) customAudioSource->Stop();
}

}  // namespace Velmora::BlockGame
