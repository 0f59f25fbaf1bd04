#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      maxDistance(other.maxDistance),
      spread(other.spread),
      rolloff(other.rolloff) {}

AudioSource::~AudioSource() {
    if (!voices.empty() && Runtime::HasCurrent()) {
        if (AudioSystem* system = Runtime::Current().FindService<AudioSystem>()) {
            for (const Voice& voice : voices) system->Device().Stop(voice.id);
            system->Untrack(*this);
        }
    }
}

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float value) { spatialBlend = std::clamp(value, 0.0f, 1.0f); }
void AudioSource::SetMaxDistance(float value) { maxDistance = std::max(value, 0.01f); }
void AudioSource::SetSpread(float degrees) { spread = std::clamp(degrees, 0.0f, 360.0f); }

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("[Audio] A disabled audio source on \"{}\" cannot play", GetObject().Name());
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    AudioSystem& system = AudioSystem::Current();
    if (mainVoice != 0) {
        system.Device().Stop(mainVoice);
        std::erase_if(voices, [this](const Voice& voice) { return voice.id == mainVoice; });
        mainVoice = 0;
    }
    if (clip) mainVoice = StartVoice(clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip || !CanPlay()) return;
    StartVoice(std::move(oneShotClip), std::max(volumeScale, 0.0f), false);
}

int AudioSource::StartVoice(std::shared_ptr<const AudioClip> played, float volumeScale, bool looping) {
    AudioSystem& system = AudioSystem::Current();
    const Mix mix = ComputeMix(system.Listener());
    IAudioDevice::VoiceSettings settings;
    settings.volume = mix.volume * volumeScale;
    settings.pan = mix.pan;
    settings.pitch = std::clamp(pitch, MinPitch, MaxPitch);
    settings.loop = looping;
    const int id = system.Device().Play(std::move(played), settings);
    if (id == 0) return 0;
    voices.push_back({id, volumeScale});
    system.Track(*this);
    return id;
}

void AudioSource::Stop() {
    if (voices.empty()) return;
    AudioSystem& system = AudioSystem::Current();
    for (const Voice& voice : voices) system.Device().Stop(voice.id);
    voices.clear();
    mainVoice = 0;
    system.Untrack(*this);
}

bool AudioSource::IsPlaying() const {
    if (voices.empty()) return false;
    IAudioDevice& device = AudioSystem::Current().Device();
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return device.IsPlaying(voice.id); });
}

void AudioSource::RefreshVoices(IAudioDevice& device, const AudioListener* listener) {
    std::erase_if(voices, [&](const Voice& voice) { return !device.IsPlaying(voice.id); });
    if (std::none_of(voices.begin(), voices.end(), [this](const Voice& voice) { return voice.id == mainVoice; })) mainVoice = 0;
    if (voices.empty()) {
        AudioSystem::Current().Untrack(*this);
        return;
    }
    const Mix mix = ComputeMix(listener);
    for (const Voice& voice : voices) device.SetMix(voice.id, mix.volume * voice.volumeScale, mix.pan);
}

AudioSource::Mix AudioSource::ComputeMix(const AudioListener* listener) const {
    if (spatialBlend <= 0.0f || listener == nullptr) return {volume, 0.0f};
    const Vector3 offset = GetTransform().Position() - listener->GetTransform().Position();
    const float distance = offset.Magnitude();
    const float normalized = std::clamp(distance / maxDistance, 0.0f, 1.0f);
    const float attenuation = std::clamp(rolloff ? rolloff(normalized) : 1.0f - normalized, 0.0f, 1.0f);
    const float side = distance > 0.0f ? offset.x / distance : 0.0f;
    const float directional = std::clamp(1.0f - spread / 180.0f, 0.0f, 1.0f);
    return {volume * (1.0f - spatialBlend + spatialBlend * attenuation), side * directional * spatialBlend};
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
