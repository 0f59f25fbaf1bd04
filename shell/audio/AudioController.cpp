#include "shell/audio/AudioController.h"

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "foundation/logging/Debug.h"
#include "shell/audio/AudioSave.h"
#include "shell/audio/AudioSourceCase.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

namespace {

constexpr const char* SaveKey = "audio";
constexpr const char* ListenerName = "[AUDIO LISTENER]";

struct AudioControllerState {
    explicit AudioControllerState(Engine::Runtime&) {}

    std::vector<AudioSourceCase> audioSourcesPool;
    std::shared_ptr<const AudioClips> audioClips;
    Engine::Ref<Engine::AudioListener> audioListener;
    AudioSave* save = nullptr;
    float maxDistance = AudioController::DefaultMaxDistance;
    float spread = AudioController::DefaultSpread;
    std::shared_ptr<const Engine::AnimationCurve> rolloffCurve = AudioController::DefaultRolloffCurve();
    Engine::Event<AudioType, float> volumeChanged;
    std::map<AudioType, float> volumeDictionary;
};

AudioControllerState& State() { return Engine::Runtime::Current().GetService<AudioControllerState>(); }

Engine::AudioListener& EnsureListener(AudioControllerState& state) {
    if (!state.audioListener) {
        Engine::Object& object = Engine::Object::Create(ListenerName);
        object.KeepAcrossSceneLoads();
        state.audioListener = &object.AddComponent<Engine::AudioListener>();
    }
    return *state.audioListener;
}

// The first idle source in pool order; a new one when every source is busy.
AudioSourceCase& TakeSource(AudioControllerState& state) {
    for (AudioSourceCase& source : state.audioSourcesPool) {
        if (!source.IsAlive()) source = AudioSourceCase();
        if (!source.IsPlaying()) return source;
    }
    return state.audioSourcesPool.emplace_back();
}

}  // namespace

std::shared_ptr<const Engine::AnimationCurve> AudioController::DefaultRolloffCurve() {
    static const auto curve =
        std::make_shared<const Engine::AnimationCurve>(std::vector<Engine::Keyframe>{{0.0f, 1.0f}, {1.0f, 0.0f}});
    return curve;
}

void AudioController::Init(std::shared_ptr<const BlockGame::AudioClips> audioClips, int audioSourcesPoolSize) {
    if (!audioClips) {
        Debug::LogError(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.");
        return;
    }
    AudioControllerState& state = State();
    state.save = SaveController::GetSaveObject<AudioSave>(SaveKey);
    if (state.save == nullptr) return;
    state.volumeDictionary.clear();
    for (const AudioSave::VolumeData& data : state.save->VolumeDatas) state.volumeDictionary[data.AudioType] = data.Volume;
    EnsureListener(state);
    state.audioClips = std::move(audioClips);
    state.audioSourcesPool.clear();
    for (int i = 0; i < audioSourcesPoolSize; ++i) state.audioSourcesPool.emplace_back();
}

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     std::shared_ptr<const Engine::AnimationCurve> rolloffCurve) {
    AudioControllerState& state = State();
    state.maxDistance = maxDistance;
    state.spread = spread;
    state.rolloffCurve = rolloffCurve ? std::move(rolloffCurve) : AudioController::DefaultRolloffCurve();
}

void AudioController::ApplyDefaultSettings(Engine::AudioSource& source) {
    const AudioControllerState& state = State();
    source.SetMaxDistance(state.maxDistance);
    source.SetSpread(state.spread);
    source.SetRolloffCurve([curve = state.rolloffCurve](float distance) { return curve->Evaluate(distance); });
}

const AudioClips* AudioController::AudioClips() { return State().audioClips.get(); }

Engine::AudioListener* AudioController::AudioListener() { return State().audioListener.Get(); }

void AudioController::PlaySound(std::shared_ptr<const Engine::AudioClip> clip, float volumePercentage, float pitch,
                                float /*minDelay*/) {
    Play(std::move(clip), volumePercentage, pitch, nullptr);
}

void AudioController::PlaySound(std::shared_ptr<const Engine::AudioClip> clip, Engine::Vector3 position, float volumePercentage,
                                float pitch, float /*minDelay*/) {
    Play(std::move(clip), volumePercentage, pitch, &position);
}

void AudioController::Play(std::shared_ptr<const Engine::AudioClip> clip, float volumePercentage, float pitch,
                           const Engine::Vector3* position) {
    if (!clip) Debug::LogError("[AudioController]: Audio clip is null");
    AudioSourceCase& source = TakeSource(State());
    if (position != nullptr) {
        source.SourceObject()->GetTransform().SetPosition(*position);
        source.AudioSource()->SetSpatialBlend(1.0f);
    } else {
        source.AudioSource()->SetSpatialBlend(0.0f);
    }
    source.AudioSource()->SetPitch(pitch);
    source.Play(std::move(clip), volumePercentage, AudioType::Sound);
}

void AudioController::SetVolume(AudioType audioType, float volume) {
    AudioControllerState& state = State();
    for (AudioSourceCase& source : state.audioSourcesPool) source.OverrideVolume(audioType, volume);
    state.volumeDictionary[audioType] = volume;
    SaveController::MarkAsSaveIsRequired();
    state.volumeChanged.Raise(audioType, volume);
}

float AudioController::GetVolume(AudioType audioType) {
    const AudioControllerState& state = State();
    const auto found = state.volumeDictionary.find(audioType);
    return found == state.volumeDictionary.end() ? 1.0f : found->second;
}

bool AudioController::IsAudioTypeActive(AudioType audioType) { return GetVolume(audioType) == 1.0f; }

Engine::Transform& AudioController::AttachAudioListener(Engine::Transform& parent) {
    Engine::Transform& listener = EnsureListener(State()).GetTransform();
    listener.SetParent(&parent, false);
    listener.SetLocalPosition(Engine::Vector3{});
    listener.SetLocalRotation(0.0f);
    return listener;
}

void AudioController::ResetAudioLisenerParent() {
    AudioControllerState& state = State();
    if (!state.audioListener) return;
    Engine::Object& object = state.audioListener->GetObject();
    object.GetTransform().SetParent(nullptr);
    object.KeepAcrossSceneLoads();
}

void AudioController::ReleaseSources() {
    for (AudioSourceCase& source : State().audioSourcesPool) {
        if (source.IsPlaying()) source.AudioSource()->Stop();
    }
}

Engine::Event<AudioType, float>& AudioController::VolumeChanged() { return State().volumeChanged; }

}  // namespace Velmora::BlockGame
