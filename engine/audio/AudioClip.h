#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound held in memory as interleaved 32-bit float PCM in [-1, 1]. Clips are immutable and
// shared: sources and the mixer keep them alive while they play. Any thread may read one.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Reads a WAV file and converts it to float PCM. On a missing or malformed file it logs
    // "[Audio] ..." with the reason and returns null.
    [[nodiscard]] static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    // Sample frames (one sample per channel each).
    int FrameCount() const { return static_cast<int>(samples.size()) / channels; }
    // Length in seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(frequency); }
    const std::vector<float>& Samples() const { return samples; }

private:
    std::string name;
    std::vector<float> samples;
    int channels;
    int frequency;
};

}  // namespace Engine
