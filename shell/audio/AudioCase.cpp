/*
 * Drives one audio source with two tweens, one that reports the end of the clip and one that fades
 * the volume. Each is killed before it is replaced, and calls do nothing to a source that is gone.
 */
#include "shell/audio/AudioCase.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void AudioCase::Play() {
    if (source) source->Play();
}

void AudioCase::Stop() {
    endTweenCase.Kill();
    fadeTweenCase.Kill();
    if (source) source->Stop();
}

AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    endTweenCase.Kill();
    if (!source) return *this;
    // The delay runs from this call and not from Play, so call it as playback starts. Without a
    // clip it is 0.
    const float length = source->Clip() ? source->Clip()->Length() : 0.0f;
    if (onAudioEnded) endTweenCase = Engine::Tween::DelayedCall(*source, length, onAudioEnded);
    return *this;
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    // The callback holds the source and not this object, so it does not need the AudioCase to
    // outlive the fade.
    Engine::Ref<Engine::AudioSource> target = source;
    FadeTo(value, time, [target, stop] {
        if (stop && target) target->Stop();
    });
}

void AudioCase::FadeIn(float value, float time) { FadeTo(value, time, {}); }

void AudioCase::FadeTo(float value, float time, std::function<void()> onDone) {
    // Two fades must not drive the volume at once.
    fadeTweenCase.Kill();
    if (!source) return;
    Engine::Ref<Engine::AudioSource> target = source;
    fadeTweenCase = Engine::Tween::To(
        *source, [target] { return target->Volume(); }, value, time, [target](float volume) { target->SetVolume(volume); });
    if (onDone) fadeTweenCase.OnComplete(std::move(onDone));
}

}  // namespace Velmora::BlockGame
