#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Object;
using Stonewake::Testing::HeadlessPlayer;

std::shared_ptr<const AudioClip> SilentClip(float seconds) {
    return std::make_shared<const AudioClip>("silence", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1, 1000);
}

AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip) {
    auto& source = Object::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
}

TEST(Audio, SourcePlaysForItsClipLengthOnTheNullDevice) {
    struct Case {
        float pitch;
        bool loop;
        double stillPlayingAt;
        double stoppedAt;  // < 0: still playing at the end
    };
    const Case cases[] = {
        {1.0f, false, 0.45, 0.55},
        {2.0f, false, 0.2, 0.3},
        {0.5f, false, 0.95, 1.05},
        {1.0f, true, 2.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
        HeadlessPlayer player;
        player.Boot();
        EXPECT_FALSE(Engine::AudioSystem::Current().HasOutput());
        AudioSource& source = MakeSource(SilentClip(0.5f));
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        player.StepSeconds(c.stillPlayingAt, 0.05);
        EXPECT_TRUE(source.IsPlaying());
        if (c.stoppedAt >= 0) {
            player.StepSeconds(c.stoppedAt - c.stillPlayingAt, 0.05);
            EXPECT_FALSE(source.IsPlaying());
        } else {
            source.Stop();
            EXPECT_FALSE(source.IsPlaying());
        }
    }
}

TEST(Audio, OneShotsLayerAndStopOrDisableEndsEverything) {
    HeadlessPlayer player;
    player.Boot();
    AudioSource& source = MakeSource(SilentClip(0.2f));
    source.PlayOneShot(SilentClip(1.0f));
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    player.StepSeconds(0.5, 0.05);
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot still sounds after the clip ended";
    player.StepSeconds(0.6, 0.05);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(SilentClip(1.0f));
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());

    std::vector<std::string> warnings;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    source.Play();
    listener.Reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(Audio, PlayOnAwakeStartsWhenEnabledAndCopiesStartSilent) {
    HeadlessPlayer player;
    player.AddScene("Scene", [](Engine::Scene&) { MakeSource(SilentClip(1.0f)); });
    player.Boot("Scene");
    auto sources = player.Scenes().FindObjectsOfType<AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    AudioSource& authored = *sources.front();
    EXPECT_TRUE(authored.IsPlaying());

    authored.SetPlayOnAwake(false);
    Object& copy = Object::Instantiate(authored.GetObject());
    EXPECT_FALSE(copy.GetComponent<AudioSource>()->IsPlaying());
}

TEST(Audio, MixerOutputPoolsChannelsAndPlaysPitchedCopies) {
    // SDL's dummy driver: a real mixer with no sound card, so the SDL_mixer path runs headless.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessPlayer player;
    player.Boot();
    auto& audio = Engine::AudioSystem::Current();
    if (!audio.OpenOutput()) GTEST_SKIP() << "SDL_mixer could not open even the dummy driver";
    EXPECT_TRUE(audio.HasOutput());

    // More voices than the mixer's first 16 channels, some pitched: the pool grows for them.
    const auto clip = SilentClip(30.0f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 24; ++i) {
        AudioSource& source = MakeSource(clip);
        source.SetPitch(i % 2 == 0 ? 1.0f : 1.5f);
        source.Play();
        sources.push_back(&source);
    }
    for (AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
    sources.front()->Stop();
    EXPECT_FALSE(sources.front()->IsPlaying());
    EXPECT_TRUE(sources.back()->IsPlaying());
    player.StepFrames(2);
    EXPECT_TRUE(sources.back()->IsPlaying());
}

// Records the last mix the source pushed to each voice.
class RecordingDevice final : public Engine::IAudioDevice {
public:
    struct Mix {
        float volume;
        float pan;
    };
    int Play(std::shared_ptr<const AudioClip>, const VoiceSettings& settings) override {
        mixes[next] = {settings.volume, settings.pan};
        return next++;
    }
    void Stop(int voice) override { mixes.erase(voice); }
    bool IsPlaying(int voice) const override { return mixes.count(voice) != 0; }
    void SetMix(int voice, float volume, float pan) override { mixes[voice] = {volume, pan}; }
    bool HasOutput() const override { return false; }

    std::map<int, Mix>* Mixes() { return &mixes; }

private:
    std::map<int, Mix> mixes;
    int next = 1;
};

TEST(Audio, SpatialSourcesFadeWithDistanceAndPanTowardTheirSide) {
    struct Case {
        float blend;
        float spread;
        float x;
        bool customCurve;
        float volume;
        float pan;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 5.0f, false, 0.8f, 0.0f},     // 2D: untouched
        {1.0f, 0.0f, 5.0f, false, 0.4f, 1.0f},     // half way to the maximum distance, to the right
        {1.0f, 0.0f, -20.0f, false, 0.0f, -1.0f},  // beyond the maximum distance
        {1.0f, 180.0f, 5.0f, false, 0.4f, 0.0f},   // full spread: no pan
        {0.5f, 0.0f, 5.0f, false, 0.6f, 0.5f},     // half spatial
        {1.0f, 0.0f, 5.0f, true, 0.2f, 1.0f},      // authored curve: quarter volume at half distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " spread " << c.spread << " x " << c.x);
        HeadlessPlayer player;
        player.Boot();
        auto device = std::make_unique<RecordingDevice>();
        auto* mixes = device->Mixes();
        Engine::AudioSystem::Current().UseDevice(std::move(device));
        Object::Create("listener").AddComponent<Engine::AudioListener>();
        AudioSource& source = MakeSource(SilentClip(1.0f));
        source.SetVolume(0.8f);
        source.SetSpatialBlend(c.blend);
        source.SetSpread(c.spread);
        source.SetMaxDistance(10.0f);
        if (c.customCurve) source.SetRolloffCurve([](float d) { return (1.0f - d) * (1.0f - d); });
        source.GetTransform().SetPosition({c.x, 0, 0});
        source.Play();
        ASSERT_EQ(mixes->size(), 1u);
        EXPECT_NEAR(mixes->begin()->second.volume, c.volume, 1e-5f);
        EXPECT_NEAR(mixes->begin()->second.pan, c.pan, 1e-5f);
    }
}

TEST(Audio, VolumeAndPositionChangesReachAPlayingVoiceNextFrame) {
    HeadlessPlayer player;
    player.Boot();
    auto device = std::make_unique<RecordingDevice>();
    auto* mixes = device->Mixes();
    Engine::AudioSystem::Current().UseDevice(std::move(device));
    Object::Create("listener").AddComponent<Engine::AudioListener>();
    AudioSource& source = MakeSource(SilentClip(1.0f));
    source.SetSpatialBlend(1.0f);
    source.SetMaxDistance(10.0f);
    source.Play();
    source.PlayOneShot(SilentClip(1.0f), 0.5f);
    EXPECT_NEAR(mixes->at(1).volume, 1.0f, 1e-5f);

    source.SetVolume(0.5f);
    source.GetTransform().SetPosition({0, 5, 0});
    player.StepFrames(1);
    EXPECT_NEAR(mixes->at(1).volume, 0.25f, 1e-5f);
    EXPECT_NEAR(mixes->at(2).volume, 0.125f, 1e-5f);
}

TEST(Audio, SecondListenerIsReportedAndTheFirstKeepsHearing) {
    HeadlessPlayer player;
    player.Boot();
    std::vector<std::string> warnings;
    Engine::CallbackHandle id = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    auto& first = Object::Create("first").AddComponent<Engine::AudioListener>();
    auto& second = Object::Create("second").AddComponent<Engine::AudioListener>();
    id.Reset();
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Engine::AudioSystem::Current().Listener(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Engine::AudioSystem::Current().Listener(), &second);
}

TEST(Audio, SynthesisedClipLastsUntilItsLastReleaseAndStaysInRange) {
    using namespace Engine::Audio;
    Tone root;
    root.waveform = Waveform::Triangle;
    root.frequency = 440.0f;
    root.duration = 0.1f;
    root.volume = 0.8f;
    root.envelope.release = 0.05f;
    // Three loud notes 0.05 s apart: they overlap and would clip unless limited.
    const auto tones = Synth::Arpeggio(root, {0, 4, 7}, 0.05f);
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_NEAR(tones[2].frequency, 659.255f, 0.01f);
    EXPECT_FLOAT_EQ(tones[2].startTime, 0.1f);

    const auto clip = Synth::Render("chime", tones);
    EXPECT_EQ(clip->Name(), "chime");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->FrameCount(), static_cast<int>(std::lround(0.25 * Synth::SampleRate)));
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-4f);
    float peak = 0.0f;
    for (float sample : clip->Samples()) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.9f + 1e-6f);
    EXPECT_LT(std::fabs(clip->Samples().back()), 0.01f) << "the release ends in silence";

    EXPECT_EQ(Synth::Render("chime", tones)->Samples(), clip->Samples()) << "same sound on every run";
    EXPECT_EQ(Synth::Render("nothing", {})->FrameCount(), 0);
}

TEST(Audio, PitchSweepAndNoiseAreAudible) {
    using namespace Engine::Audio;
    auto crossingsIn = [](const std::vector<float>& samples, std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from + 1; i < to; ++i) count += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
        return count;
    };
    Tone sweep;
    sweep.frequency = 200.0f;
    sweep.endFrequency = 800.0f;
    sweep.duration = 0.4f;
    sweep.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    const auto rising = Synth::Render("rise", {sweep});
    const std::size_t tenth = static_cast<std::size_t>(Synth::SampleRate / 10);
    const int early = crossingsIn(rising->Samples(), 0, tenth);
    const int late = crossingsIn(rising->Samples(), 3 * tenth, 4 * tenth);
    EXPECT_GT(late, early * 2);

    Tone hiss = sweep;
    hiss.waveform = Waveform::Noise;
    const auto noise = Synth::Render("hiss", {hiss});
    EXPECT_GT(crossingsIn(noise->Samples(), 0, tenth), 1000);
}

void WriteWav16(const std::filesystem::path& path, const std::vector<int16_t>& samples, int channels, int rate) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(Audio, WavFilesLoadAsFloatClipsAndBadOnesAreRefused) {
    const auto folder = Stonewake::Testing::TestDataFolder();
    std::vector<int16_t> samples(2 * 8000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 == 0 ? 16384 : -32768;
    WriteWav16(folder / "pop.wav", samples, 2, 8000);
    const auto clip = AudioClip::LoadWav(folder / "pop.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "pop");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_NEAR(clip->Length(), 1.0f, 1e-6f);
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->Samples()[1], -1.0f, 1e-4f);

    std::ofstream(folder / "broken.wav") << "RIFF not really";
    std::vector<std::string> errors;
    Engine::CallbackHandle id = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(AudioClip::LoadWav(folder / "broken.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadWav(folder / "missing.wav"), nullptr);
    id.Reset();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("[Audio]"), std::string::npos);
    EXPECT_NE(errors[0].find("broken.wav"), std::string::npos);
}

}  // namespace
