#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"

struct Mix_Chunk;

namespace Engine {

// Output through SDL_mixer: every voice takes a free mixer channel, and the channel pool
// doubles when all are busy. SDL_mixer has no per-channel pitch, so a pitched voice plays a
// resampled copy of its clip (made once per clip and pitch, to 1/100): pitch is fixed when a
// voice starts, and a change reaches the next Play.
class SdlAudioDevice final : public IAudioDevice {
public:
    // Opens the default output; null, with a log line, when none opens.
    [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    int Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMix(int voice, float volume, float pan) override;
    bool HasOutput() const override { return true; }

private:
    struct Channel {
        int voice = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key;
        int pitchHundredths;
        Mix_Chunk* chunk;
    };

    SdlAudioDevice(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    Mix_Chunk* MakeChunk(const AudioClip& clip, float pitch) const;
    int StartOnFreeChannel(Mix_Chunk* chunk, bool loop);
    void ReleaseIdleChannels();
    int ChannelOf(int voice) const;

    int deviceFrequency;
    unsigned short deviceFormat;
    int deviceChannels;
    std::vector<Channel> channels;
    std::vector<CachedChunk> chunks;
    std::unordered_map<int, int> voiceChannels;
    int nextVoice = 1;
};

}  // namespace Engine
