#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Object.h"
#include "shell/audio/AudioCase.h"
#include "shell/audio/AudioClipHandler.h"
#include "shell/audio/AudioClips.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/MusicSource.h"
#include "shell/pacing/PlayPacing.h"
#include "shell/save/SaveController.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

std::shared_ptr<const Engine::AudioClip> Tone(float seconds) {
    return Engine::Audio::Synth::Render("tone", {Engine::Audio::Tone{.duration = seconds}});
}

class AudioSession {
public:
    AudioSession() {
        player.Boot();
        SaveController::Init(0.0f);
        auto clips = std::make_shared<AudioClips>();
        AudioController::Init(clips, 2);
    }
    static Engine::AudioSource& NewSource(const char* name) { return Engine::Object::Create(name).AddComponent<Engine::AudioSource>(); }
    HeadlessPlayer player;
};

TEST(PlayPacing, SkipsPlaysTooCloseAndStepsWhilePlaysFollowClosely) {
    // Minimum delay 0.05 s, a step per play within 0.5 s, 2 steps through [1, 2].
    const struct {
        float at;
        bool plays;
        float value;
    } plays[] = {{0.0f, true, 1.0f}, {0.02f, false, 1.0f}, {0.1f, true, 1.5f}, {0.3f, true, 2.0f}, {0.6f, true, 2.0f}, {1.5f, true, 1.0f}};
    PlayPacing pacing;
    for (const auto& play : plays) {
        SCOPED_TRACE(play.at);
        EXPECT_EQ(pacing.TakePlay(play.at, 0.05f, true, 0.5f, 2), play.plays);
        EXPECT_FLOAT_EQ(pacing.Value({1.0f, 2.0f}, 2), play.value);
    }
}

TEST(AudioClipHandler, PlaysOnItsOwnSourceWithItsVolumeAndFollowsVolumeChanges) {
    AudioSession audio;
    Engine::AudioSource& source = AudioSession::NewSource("Own Source");
    AudioClipHandler handler;
    handler.clipVolume = 0.5f;
    handler.customAudioSource = source;
    handler.advancedSettings = true;
    handler.dynamicPitch = true;
    handler.pitchRange = {1.0f, 1.4f};
    handler.pitchSteps = 2;
    handler.pitchResetTime = 1.0f;
    handler.Init();
    handler.Play(Tone(1.0f));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    audio.player.StepSeconds(0.2);
    handler.Play(Tone(1.0f));
    EXPECT_FLOAT_EQ(source.Pitch(), 1.2f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    handler.Unload();
    AudioController::SetVolume(AudioType::Sound, 1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f) << "an unloaded handler no longer follows the volume";
}

TEST(AudioCase, ReportsTheClipsEndAndFadesOutToAStop) {
    AudioSession audio;
    Engine::AudioSource& source = AudioSession::NewSource("Case Source");
    source.SetClip(Tone(0.5f));
    AudioCase sound(source, AudioType::Sound);
    int ended = 0;
    sound.Play();
    sound.OnComplete([&] { ++ended; });
    const double length = source.Clip()->Length();
    audio.player.StepSeconds(length - 0.05);
    EXPECT_EQ(ended, 0);
    audio.player.StepSeconds(0.1);
    EXPECT_EQ(ended, 1);

    source.SetLoop(true);
    sound.Play();
    sound.FadeOut(0.0f, 0.2f, true);
    audio.player.StepSeconds(0.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Volume(), 0.5f, 0.1f);
    audio.player.StepSeconds(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(MusicSource, OnePlayerPlaysAtATimeAtTheMusicVolume) {
    AudioSession audio;
    auto makePlayer = [](const char* name) -> MusicSource& {
        Engine::Object& object = Engine::Object::Create(name);
        object.AddComponent<Engine::AudioSource>().SetClip(Tone(1.0f));
        MusicSource& music = object.AddComponent<MusicSource>();
        music.volumeMultiplier = 0.5f;
        music.Init();
        return music;
    };
    MusicSource& menu = makePlayer("Menu Music");
    MusicSource& battle = makePlayer("Battle Music");
    menu.SetAsDefault();
    MusicSource::ActivateDefault();
    EXPECT_TRUE(menu.IsActive());
    EXPECT_TRUE(menu.audioSource->Loop());
    audio.player.StepSeconds(MusicSource::FadeTime + 0.05);
    EXPECT_FLOAT_EQ(menu.audioSource->Volume(), 0.5f);

    battle.Activate();
    EXPECT_FALSE(menu.audioSource->IsPlaying());
    EXPECT_EQ(MusicSource::ActiveMusicSource(), &battle);
    audio.player.StepSeconds(MusicSource::FadeTime + 0.05);
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_FLOAT_EQ(battle.audioSource->Volume(), 0.0f);
    MusicSource::ActivateDefault();
    EXPECT_TRUE(menu.IsActive());
    EXPECT_FALSE(battle.audioSource->IsPlaying());
}

}  // namespace
