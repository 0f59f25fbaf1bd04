#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Synth.h"
#include "puzzle/settings/SettingsHapticToggleButton.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/settings/SettingsElementsGroup.h"
#include "puzzle/settings/SettingsLinkButton.h"
#include "puzzle/settings/SettingsSoundToggleButton.h"
#include "puzzle/settings/UISettings.h"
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

    // A row on its own object, enabled at once and past its first frame.
    template <class Row, class... Args>
    Row& Add(Args&&... args) {
        Row& row = Engine::Object::Create("Row").AddComponent<Row>(std::forward<Args>(args)...);
        player.StepFrames(1);
        return row;
    }

    HeadlessPlayer player;
};

}  // namespace

TEST(SettingsSoundToggle, UniversalAndSingleRowsShareTheChannels) {
    SettingsWorld world;
    auto& all = world.Add<SettingsSoundToggleButton>(true, AudioType::Music);
    auto& music = world.Add<SettingsSoundToggleButton>(false, AudioType::Music);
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

    music.SetEnabled(false);
    AudioController::SetVolume(AudioType::Music, 0.0f);
    EXPECT_TRUE(music.IsActive());  // a disabled row no longer follows
}

TEST(SettingsHapticToggle, FlipsTheStoredSwitchAndFollowsIt) {
    SettingsWorld world;
    auto& row = world.Add<SettingsHapticToggleButton>();
    const bool before = Haptic::IsActive();
    EXPECT_EQ(row.IsActive(), before);
    row.OnClick();
    EXPECT_EQ(Haptic::IsActive(), !before);
    EXPECT_EQ(row.IsActive(), !before);
}

TEST(SettingsLinkRow, OpensThroughTheOpenerAndRefusesScriptAddresses) {
    SettingsWorld world;
    std::vector<std::string> opened;
    auto& link = world.Add<SettingsLinkButton>();
    link.url = "https://stonewake.example/help";
    link.opener = [&](const std::string& address) {
        opened.push_back(address);
        return std::string();
    };
    link.OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://stonewake.example/help"});

    // The real opener refuses before any browser starts.
    EXPECT_NE(SettingsAddress::Open(SettingsAddress::DefaultOpener(), "javascript:alert(1)"), "");
}

TEST(SettingsPanelSize, CountsShownRowsAndGroupsWithAShownRow) {
    SettingsWorld world;
    Engine::Object& panel = Engine::Object::Create("Panel");
    Engine::RectTransform::Of(panel).SetSizeDelta({900.0f, 10.0f});
    Engine::Object& column = Engine::Object::Create("Content", &panel.GetTransform());
    Engine::RectTransform::Of(column).SetSizeDelta({0.0f, -300.0f});  // stretched: the panel's own margins
    auto child = [&](const char* name, Engine::Transform& parent, float height, bool active) -> Engine::Object& {
        Engine::Object& object = Engine::Object::Create(name, &parent);
        Engine::RectTransform::Of(object).SetSizeDelta({100.0f, height});
        object.SetActive(active);
        return object;
    };
    auto group = [&](const char* name, float height, std::vector<bool> rows) {
        Engine::Object& object = child(name, column.GetTransform(), height, true);
        object.AddComponent<SettingsElementsGroup>();
        for (bool active : rows) child("Row", object.GetTransform(), 40.0f, active);
    };
    group("Half shown", 200.0f, {false, true});
    group("All hidden", 100.0f, {false, false});
    group("Empty", 50.0f, {});
    child("Hidden row", column.GetTransform(), 120.0f, false);
    Engine::Object& shown = child("Shown row", column.GetTransform(), 120.0f, true);

    UISettings& page = Engine::Object::Create("UISettings").AddComponent<UISettings>();
    page.panelRectTransform = Engine::RectTransform::Of(panel);
    page.contentRectTransform = Engine::RectTransform::Of(column);
    page.RecalculatePanelSize();
    EXPECT_EQ(Engine::RectTransform::Of(panel).SizeDelta(), (Engine::Vector2{900.0f, 300.0f + 200.0f + 120.0f}));
    // Shown rows stack from the column's top; the hidden ones leave no gap.
    EXPECT_EQ(Engine::RectTransform::Of(shown).AnchoredPosition().y, -200.0f);
}
