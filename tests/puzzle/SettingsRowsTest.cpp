#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Synth.h"
#include "puzzle/settings/SettingsHapticToggleButton.h"
#include "puzzle/settings/SettingsLinkButton.h"
#include "puzzle/settings/SettingsSoundToggleButton.h"
#include "shell/audio/AudioController.h"
#include "shell/haptics/Haptic.h"
#include "shell/save/SaveController.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

std::shared_ptr<const AudioClips> Clicks() {
    auto clips = std::make_shared<AudioClips>();
    const auto tone = Engine::Audio::Synth::Render("tick", {Engine::Audio::Tone{.duration = 0.05f}});
    clips->figurePlace = clips->figurePick = clips->lineCollected = clips->levelComplete = tone;
    clips->levelFail = clips->levelRevive = clips->requirementMet = clips->buttonSound = tone;
    return clips;
}

struct SettingsWorld {
    SettingsWorld() {
        player.Boot();
        SaveController::Init(0.0f);
        AudioController::Init(Clicks(), 2);
        Haptic::Init();
    }
    HeadlessPlayer player;
};

}  // namespace

TEST(SettingsSoundToggle, UniversalAndSingleRowsShareTheChannels) {
    SettingsWorld world;
    SettingsSoundToggleButton all(true, AudioType::Music);
    SettingsSoundToggleButton music(false, AudioType::Music);
    all.OnEnable();
    music.OnEnable();
    ASSERT_TRUE(all.IsActive());  // filled at creation: on from its first state

    all.OnClick();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FALSE(music.IsActive());

    music.OnClick();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FALSE(all.IsActive());  // the sound channel is still off

    AudioController::SetVolume(AudioType::Sound, 1.0f);
    EXPECT_TRUE(all.IsActive());

    music.OnDisable();
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_TRUE(music.IsActive());  // a disabled row no longer follows
}

TEST(SettingsHapticToggle, FlipsTheStoredSwitchAndFollowsIt) {
    SettingsWorld world;
    SettingsHapticToggleButton row;
    row.OnEnable();
    const bool before = Haptic::IsActive();
    EXPECT_EQ(row.IsActive(), before);
    row.OnClick();
    EXPECT_EQ(Haptic::IsActive(), !before);
    EXPECT_EQ(row.IsActive(), !before);
}

TEST(SettingsLinkRow, OpensThroughTheOpenerAndRefusesScriptAddresses) {
    SettingsWorld world;
    std::vector<std::string> opened;
    SettingsLinkButton link("https://stonewake.example/help", [&](const std::string& address) {
        opened.push_back(address);
        return std::string();
    });
    EXPECT_EQ(link.OnClick(), "");
    EXPECT_EQ(opened, std::vector<std::string>{"https://stonewake.example/help"});

    // The real opener refuses before any browser starts.
    SettingsLinkButton script("javascript:alert(1)");
    EXPECT_NE(script.OnClick(), "");
}
