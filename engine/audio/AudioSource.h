#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioListener;

// Plays clips from its object. Play starts (or restarts) the source's clip; PlayOneShot layers
// further clips on top; Stop ends them all, and so does disabling the source. Volume and the
// spatial settings take effect every frame; pitch (0.1..3) is fixed when a voice starts.
// A spatial blend of 1 makes the sound fade with distance from the listener along the rolloff
// curve (default linear to silence at MaxDistance) and pan by the listener-relative side;
// spread 180 or more gives no pan. Without a listener nothing is attenuated. Main thread.
class AudioSource final : public Component {
public:
    using RolloffCurve = std::function<float(float normalizedDistance)>;

    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 3.0f;

    AudioSource() = default;
    // A copy takes the settings, never the voices.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<const AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Plays the clip whenever the source becomes enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value);
    float Spread() const { return spread; }
    void SetSpread(float degrees);
    void SetRolloffCurve(RolloffCurve curve) { rolloff = std::move(curve); }

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);
    void Stop();
    // True while the clip or a one-shot is still sounding (on the null device: until its length
    // has passed in unscaled frame time).
    bool IsPlaying() const;

    // Used by AudioSystem: pushes volume and pan to the device and drops ended voices.
    void RefreshVoices(IAudioDevice& device, const AudioListener* listener);
    // Used by AudioSystem when its device goes away.
    void ForgetVoices() { voices.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        int id;
        float volumeScale;
    };
    struct Mix {
        float volume;
        float pan;
    };

    bool CanPlay() const;
    // The new voice's id, or 0 when the device could not start it.
    int StartVoice(std::shared_ptr<const AudioClip> played, float volumeScale, bool looping);
    Mix ComputeMix(const AudioListener* listener) const;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    float maxDistance = 500.0f;
    float spread = 0.0f;
    RolloffCurve rolloff;
    // The voice of the source's own clip (0 when it is not playing) among all voices.
    int mainVoice = 0;
    std::vector<Voice> voices;
};

}  // namespace Engine
