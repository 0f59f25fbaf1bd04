#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/events/CallbackHandle.h"

namespace Engine {

class AudioListener;
class AudioSource;
class Runtime;

// The runtime's audio (one per runtime, made on first use): the output device, the listener and
// the sources that are playing. It starts on the null device; the player calls OpenOutput at
// start-up, and stays silent (logged) when no device opens. After the late updates it refreshes
// the volume and pan of every playing voice from its source and the listener. Main thread.
class AudioSystem {
public:
    static constexpr int MixHookOrder = 1000;

    explicit AudioSystem(Runtime& runtime);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    static AudioSystem& Current();

    // Switches to SDL_mixer output; false (and still the null device) when none opens.
    [[nodiscard]] bool OpenOutput();
    // Replaces the device; voices of the old one are gone. Meant for start-up and tests.
    void UseDevice(std::unique_ptr<IAudioDevice> device);
    IAudioDevice& Device() { return *device; }
    bool HasOutput() const { return device->HasOutput(); }

    // The first enabled listener hears; a second one is reported and ignored.
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    AudioListener* Listener() const { return listeners.empty() ? nullptr : listeners.front(); }

    // Sources with voices, whose mix follows their settings every frame.
    void Track(AudioSource& source);
    void Untrack(AudioSource& source);

private:
    void RefreshMix();

    Runtime& runtime;
    CallbackHandle hook;
    std::unique_ptr<IAudioDevice> device;
    std::vector<AudioListener*> listeners;
    std::vector<AudioSource*> playing;
};

}  // namespace Engine
