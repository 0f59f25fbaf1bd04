#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime_) : runtime(runtime_) {
    Runtime* owner = &runtime;
    device = std::make_unique<NullAudioDevice>([owner] { return owner->GetTimeState().unscaledTime; });
    hook = runtime.AddFrameHook(FramePhase::LateUpdate, MixHookOrder, [this] { RefreshMix(); });
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : playing) source->ForgetVoices();
}

AudioSystem& AudioSystem::Current() { return Runtime::Current().GetService<AudioSystem>(); }

bool AudioSystem::OpenOutput() {
    if (device->HasOutput()) return true;
    std::unique_ptr<SdlAudioDevice> opened = SdlAudioDevice::Open();
    if (!opened) return false;
    UseDevice(std::move(opened));
    return true;
}

void AudioSystem::UseDevice(std::unique_ptr<IAudioDevice> replacement) {
    if (!replacement) return;
    for (AudioSource* source : playing) source->ForgetVoices();
    playing.clear();
    device = std::move(replacement);
}

void AudioSystem::AddListener(AudioListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) != listeners.end()) return;
    listeners.push_back(&listener);
    if (listeners.size() > 1) {
        Log::Warning("[Audio] There are {} audio listeners; only the one on \"{}\" hears", listeners.size(),
                     listeners.front()->GetObject().Name());
    }
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners, &listener); }

void AudioSystem::Track(AudioSource& source) {
    if (std::find(playing.begin(), playing.end(), &source) == playing.end()) playing.push_back(&source);
}

void AudioSystem::Untrack(AudioSource& source) { std::erase(playing, &source); }

void AudioSystem::RefreshMix() {
    // A source whose voices all ended leaves the list inside RefreshVoices.
    const std::vector<AudioSource*> snapshot = playing;
    for (AudioSource* source : snapshot) source->RefreshVoices(*device, Listener());
}

}  // namespace Engine
