#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name_, std::vector<float> samples_, int channels_, int frequency_)
    : name(std::move(name_)), samples(std::move(samples_)), channels(channels_), frequency(frequency_) {
    if (channels < 1 || channels > 8) throw std::invalid_argument("AudioClip: channels must be 1..8");
    if (frequency < 1) throw std::invalid_argument("AudioClip: frequency must be positive");
    // A trailing partial frame cannot be played; drop it rather than read past the end later.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &wavFormat, &buffer, &length) == nullptr) {
        Log::Error("[Audio] Could not read the sound \"{}\": {}", path.string(), SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels, wavFormat.freq) < 0) {
        Log::Error("[Audio] The sound \"{}\" has a format that cannot be converted: {}", path.string(), SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> converted(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = converted.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) < 0) {
        Log::Error("[Audio] Converting the sound \"{}\" failed: {}", path.string(), SDL_GetError());
        return nullptr;
    }
    const int bytes = convert.needed != 0 ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(path.stem().string(), std::move(samples), wavFormat.channels, wavFormat.freq);
}

}  // namespace Engine
