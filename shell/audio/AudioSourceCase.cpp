#include "shell/audio/AudioSourceCase.h"

#include "shell/audio/AudioController.h"

namespace Velmora::BlockGame {

AudioSourceCase::AudioSourceCase() {
    Engine::Object& object = Engine::Object::Create("[AUDIO SOURCE OBJECT]");
    object.KeepAcrossSceneLoads();
    Engine::AudioSource& source = object.AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);
    AudioController::ApplyDefaultSettings(source);
    audioSource = &source;
    sourceObject = &object;
}

void AudioSourceCase::Play(std::shared_ptr<const Engine::AudioClip> clip, float clipVolume_, AudioType type) {
    if (!audioSource) return;
    audioType = type;
    clipVolume = clipVolume_;
    audioSource->SetClip(std::move(clip));
    audioSource->SetVolume(AudioController::GetVolume(type) * clipVolume);
    audioSource->Play();
}

void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
    if (IsPlaying() && audioType == type) audioSource->SetVolume(clipVolume * volume);
}

}  // namespace Velmora::BlockGame
