#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/content/ContentLoader.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/AudioSave.h"
#include "shell/save/SaveController.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

// A sound list whose every clip is one second of a plain tone, long enough to overlap in a test.
std::shared_ptr<const AudioClips> TestClips() {
    auto clips = std::make_shared<AudioClips>();
    const auto tone = Engine::Audio::Synth::Render("tone", {Engine::Audio::Tone{.duration = 1.0f}});
    clips->figurePlace = clips->figurePick = clips->lineCollected = clips->levelComplete = tone;
    clips->levelFail = clips->levelRevive = clips->requirementMet = clips->buttonSound = tone;
    return clips;
}

class AudioSession {
public:
    explicit AudioSession(int poolSize = 4) {
        player.Boot();
        SaveController::Init(0.0f);
        AudioController::Init(TestClips(), poolSize);
    }
    std::vector<Engine::AudioSource*> Sources() { return player.Scenes().FindObjectsOfType<Engine::AudioSource>(); }
    Engine::AudioSource* PlayingSource() {
        for (Engine::AudioSource* source : Sources()) {
            if (source->IsPlaying()) return source;
        }
        return nullptr;
    }
    HeadlessPlayer player;
};

TEST(AudioController, ANewSaveHasFullVolumesAndOnlyExactlyOneCountsAsActive) {
    AudioSession audio;
    for (const AudioType type : {AudioType::Music, AudioType::Sound}) {
        EXPECT_EQ(AudioController::GetVolume(type), 1.0f);
        EXPECT_TRUE(AudioController::IsAudioTypeActive(type));
    }
    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Music));
    EXPECT_NE(AudioController::AudioListener(), nullptr);
}

TEST(AudioController, VolumeChangesReachSoundsThatArePlaying) {
    AudioSession audio;
    std::vector<float> announced;
    AudioController::VolumeChanged().Subscribe(Engine::SubscriberKey::Of(&announced),
                                               [&](AudioType, float volume) { announced.push_back(volume); });
    AudioController::PlaySound(AudioController::AudioClips()->figurePlace, 0.5f);
    Engine::AudioSource* playing = audio.PlayingSource();
    ASSERT_NE(playing, nullptr);
    EXPECT_FLOAT_EQ(playing->Volume(), 0.5f);

    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(playing->Volume(), 0.0f);
    AudioController::SetVolume(AudioType::Sound, 1.0f);
    EXPECT_FLOAT_EQ(playing->Volume(), 0.5f);
    // A music volume leaves sounds alone.
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_FLOAT_EQ(playing->Volume(), 0.5f);
    EXPECT_EQ(announced, (std::vector<float>{0.0f, 1.0f, 0.0f}));
}

TEST(AudioController, ThePoolGrowsOnlyWhenEverySourceIsBusyAndNeverShrinks) {
    AudioSession audio(4);
    EXPECT_EQ(audio.Sources().size(), 4u);
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(AudioController::AudioClips()->lineCollected);
    EXPECT_EQ(audio.Sources().size(), 5u);
    audio.player.StepSeconds(1.5);
    EXPECT_EQ(audio.PlayingSource(), nullptr);
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(AudioController::AudioClips()->lineCollected);
    EXPECT_EQ(audio.Sources().size(), 5u);
}

TEST(AudioController, SpatialSoundsPlayAtTheirPointAndFlatOnesEverywhere) {
    AudioSession audio(1);
    AudioController::PlaySound(AudioController::AudioClips()->figurePick, Engine::Vector3{3.0f, 4.0f, 0.0f});
    Engine::AudioSource* source = audio.PlayingSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_EQ(source->GetTransform().Position().x, 3.0f);
    EXPECT_EQ(source->MaxDistance(), AudioController::DefaultMaxDistance);
    audio.player.StepSeconds(1.5);
    AudioController::PlaySound(AudioController::AudioClips()->figurePick, 1.0f, 1.5f);
    EXPECT_EQ(source->SpatialBlend(), 0.0f);
    EXPECT_EQ(source->Pitch(), 1.5f);
}

TEST(AudioController, VolumesAreSavedAndReadBackAfterARestart) {
    {
        AudioSession audio;
        AudioController::SetVolume(AudioType::Music, 0.0f);
        SaveController::Save(false);
        ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    }
    EXPECT_EQ(SaveTest::EntryText(SaveTest::ReadSaveFile(), StringKey("audio")),
              R"({"VolumeDatas":[{"AudioType":0,"Volume":0.0},{"AudioType":1,"Volume":1.0}]})");
    AudioSession restarted;
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
}

TEST(AudioController, MissingSoundListOrClipIsLoggedAndNothingBreaks) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    player.Boot();
    SaveController::Init(0.0f);
    AudioController::Init(nullptr, 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AudioController]: Audio Clips is NULL!"), 1);
    EXPECT_EQ(AudioController::AudioClips(), nullptr);
    EXPECT_TRUE(player.Scenes().FindObjectsOfType<Engine::AudioSource>().empty());

    AudioController::Init(TestClips(), 1);
    AudioController::PlaySound(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AudioController]: Audio clip is null"), 1);
    player.StepFrames(1);
}

TEST(AudioController, TheAuthoredSoundsAreShortAndNeverClip) {
    Engine::ContentLoader content(STONEWAKE_CONTENT_DIR);
    const AudioClips clips = AudioClips::FromContent(content.Load("audio/AudioClips.json"));
    for (const auto& clip : {clips.figurePlace, clips.figurePick, clips.lineCollected, clips.levelComplete, clips.levelFail,
                             clips.levelRevive, clips.requirementMet, clips.buttonSound}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.01f) << clip->Name();
        EXPECT_LT(clip->Length(), 1.2f) << clip->Name();
        float peak = 0.0f;
        for (float sample : clip->Samples()) peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.05f) << clip->Name();
        EXPECT_LE(peak, 1.0f) << clip->Name();
    }
}

}  // namespace
