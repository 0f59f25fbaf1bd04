#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace Engine {

namespace {
constexpr int InitialChannels = 16;
constexpr int MaxChannels = 256;

// Linear interpolation is plenty for the short effects the game plays.
std::vector<float> Resample(const AudioClip& clip, float pitch) {
    const int channelCount = clip.Channels();
    const int frames = clip.FrameCount();
    const auto& source = clip.Samples();
    const int resampledFrames = std::max(1, static_cast<int>(std::ceil(static_cast<float>(frames) / pitch)));
    std::vector<float> resampled(static_cast<std::size_t>(resampledFrames) * static_cast<std::size_t>(channelCount));
    for (int frame = 0; frame < resampledFrames; ++frame) {
        const float position = static_cast<float>(frame) * pitch;
        const int first = std::min(static_cast<int>(position), frames - 1);
        const int second = std::min(first + 1, frames - 1);
        const float t = position - static_cast<float>(first);
        for (int c = 0; c < channelCount; ++c) {
            const float a = source[static_cast<std::size_t>(first * channelCount + c)];
            const float b = source[static_cast<std::size_t>(second * channelCount + c)];
            resampled[static_cast<std::size_t>(frame * channelCount + c)] = a + (b - a) * t;
        }
    }
    return resampled;
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[Audio] No audio output ({}); sounds will be silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("[Audio] The audio device did not open ({}); sounds will be silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, unsigned short format, int channelCount)
    : deviceFrequency(frequency), deviceFormat(format), deviceChannels(channelCount) {
    channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(InitialChannels)));
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (const CachedChunk& cached : chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::MakeChunk(const AudioClip& clip, float pitch) const {
    const std::vector<float> samples = pitch == 1.0f ? clip.Samples() : Resample(clip, pitch);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.Frequency(), deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceFrequency) < 0) {
        Log::Error("[Audio] The clip \"{}\" cannot be converted for the device: {}", clip.Name(), SDL_GetError());
        return nullptr;
    }
    const int bytes = static_cast<int>(samples.size() * sizeof(float));
    // The chunk owns this buffer: Mix_FreeChunk releases it with SDL_free.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(convert.len_mult, 1))));
    if (buffer == nullptr) return nullptr;
    std::memcpy(buffer, samples.data(), static_cast<std::size_t>(bytes));
    convert.buf = buffer;
    convert.len = bytes;
    int length = bytes;
    if (convert.needed != 0) {
        if (SDL_ConvertAudio(&convert) < 0) {
            Log::Error("[Audio] Converting the clip \"{}\" failed: {}", clip.Name(), SDL_GetError());
            SDL_free(buffer);
            return nullptr;
        }
        length = convert.len_cvt;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk == nullptr) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(length);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    for (const CachedChunk& cached : chunks) {
        if (cached.key == clip.get() && cached.pitchHundredths == hundredths && !cached.clip.expired()) return cached.chunk;
    }
    Mix_Chunk* chunk = MakeChunk(*clip, static_cast<float>(hundredths) / 100.0f);
    if (chunk != nullptr) chunks.push_back({clip, clip.get(), hundredths, chunk});
    return chunk;
}

void SdlAudioDevice::ReleaseIdleChannels() {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].voice != 0 && Mix_Playing(static_cast<int>(i)) == 0) {
            voiceChannels.erase(channels[i].voice);
            channels[i] = Channel{};
        }
    }
    // No channel holds a clip that nobody else keeps, so its chunks can go.
    std::erase_if(chunks, [](const CachedChunk& cached) {
        if (!cached.clip.expired()) return false;
        Mix_FreeChunk(cached.chunk);
        return true;
    });
}

int SdlAudioDevice::StartOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    for (;;) {
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) return channel;
        const int count = static_cast<int>(channels.size());
        if (count >= MaxChannels) {
            Log::Warning("[Audio] All {} mixer channels are busy; a sound was dropped", count);
            return -1;
        }
        channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, MaxChannels))));
    }
}

int SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->FrameCount() == 0) return 0;
    ReleaseIdleChannels();
    Mix_Chunk* chunk = ChunkFor(clip, settings.pitch);
    if (chunk == nullptr) return 0;
    const int channel = StartOnFreeChannel(chunk, settings.loop);
    if (channel < 0) return 0;
    const int voice = nextVoice++;
    channels[static_cast<std::size_t>(channel)] = Channel{voice, std::move(clip)};
    voiceChannels[voice] = channel;
    SetMix(voice, settings.volume, settings.pan);
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    const auto found = voiceChannels.find(voice);
    if (found == voiceChannels.end()) return -1;
    return channels[static_cast<std::size_t>(found->second)].voice == voice ? found->second : -1;
}

void SdlAudioDevice::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voiceChannels.erase(voice);
    channels[static_cast<std::size_t>(channel)] = Channel{};
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetMix(int voice, float volume, float pan) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace Engine
