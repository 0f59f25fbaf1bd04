#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appflow/userprivacy/GdprManager.h"
#include "appflow/userprivacy/IUserPrivacyImplementation.h"
#include "engine/audio/AudioSource.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/settings/SettingsHapticToggleButton.h"
#include "puzzle/settings/SettingsLinkButton.h"
#include "puzzle/settings/SettingsMenuButton.h"
#include "puzzle/settings/SettingsPanelButton.h"
#include "puzzle/settings/SettingsSoundToggleButton.h"
#include "puzzle/settings/UISettings.h"
#include "shell/audio/AudioController.h"
#include "shell/haptics/Haptic.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"
#include "tests/scenes/MenuRoadWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
namespace Privacy = ::Velmora::UserPrivacy;
using ::Velmora::Login::UILogin;

Engine::Vector2 CentreOf(const Engine::Component& widget) { return Engine::RectTransform::Of(widget.GetObject()).ScreenRect().Center(); }

void Click(HeadlessPlayer& player, Engine::Vector2 at) {
    player.PointerDown(at);
    player.StepFrames(1);
    player.PointerUp(at);
    player.StepFrames(1);
}

int ButtonSoundsPlaying(HeadlessPlayer& player) {
    const AudioClips::Clip& clip = AudioController::AudioClips()->buttonSound;
    int playing = 0;
    for (const Engine::AudioSource* source : player.Scenes().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->Clip() == clip) ++playing;
    }
    return playing;
}

UISettings& Page() { return *UIController::GetPage<UISettings>(); }

template <class Row>
std::vector<Row*> Rows(HeadlessPlayer& player) {
    return player.Scenes().FindObjectsOfType<Row>();
}

SettingsSoundToggleButton& SoundRow(HeadlessPlayer& player, bool universal, AudioType type) {
    for (SettingsSoundToggleButton* row : Rows<SettingsSoundToggleButton>(player)) {
        if (row->Universal() == universal && (universal || row->Type() == type)) return *row;
    }
    throw std::runtime_error("no such sound row");
}

// Opens the page through its button and lets the show animation end: displayed at once, a
// popup (blocking the board) only once the 0.3 s animation is over.
void Open(HeadlessPlayer& player, const SettingsPanelButton& button) {
    Click(player, CentreOf(button));
    ASSERT_TRUE(UIController::IsDisplayed<UISettings>());
    ASSERT_FALSE(UIController::IsPopupOpened());
    player.StepSeconds(0.4);
    ASSERT_TRUE(UIController::IsDisplayed<UISettings>());
    ASSERT_TRUE(UIController::IsPopupOpened());
}

SettingsPanelButton& GameSettingsButton(HeadlessPlayer& player) {
    auto buttons = Rows<SettingsPanelButton>(player);
    if (buttons.size() != 1) throw std::runtime_error("the game scene needs one settings button");
    return *buttons.front();
}

// The page's own corner of the dimmer, away from the panel.
Engine::Vector2 DimmerPoint() { return {10.0f, static_cast<float>(Engine::Screen::Height()) - 10.0f}; }

struct AdventureWorld : MenuRoadWorld {
    AdventureWorld() {
        Engine::PlayerPrefs::SetInt(UILogin::FIRST_TIME_USER_KEY, 1);
        if (!StepUntil([] { return UIController::IsDisplayed<UIAdventure>(); })) throw std::runtime_error("no adventure page");
        player.StepSeconds(0.8);
    }
    SettingsPanelButton& Button() { return *UIController::GetPage<UIAdventure>()->settingsButton->GetObject().GetComponent<SettingsPanelButton>(); }
};

// The menu's settings: switched channels and vibration are in the save file for the next run;
// the dimmer closes the page without a click, the close button with one.
TEST(SettingsPanel, MenuSwitchesAreKeptForTheNextRun) {
    {
        AdventureWorld world;
        Open(world.player, world.Button());
        EXPECT_EQ(Page().backgroundImage->GetColor().a, Page().FadeIntensity());
        ASSERT_TRUE(Haptic::IsActive());
        Click(world.player, CentreOf(SoundRow(world.player, false, AudioType::Music)));
        Click(world.player, CentreOf(*Rows<SettingsHapticToggleButton>(world.player).at(0)));
        EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
        EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
        EXPECT_FALSE(Haptic::IsActive());
        EXPECT_FALSE(SoundRow(world.player, true, AudioType::Music).IsActive());  // one channel off: "all" shows off

        world.player.StepSeconds(2.0);  // the clicks die away
        Click(world.player, DimmerPoint());
        EXPECT_EQ(ButtonSoundsPlaying(world.player), 0);
        world.player.StepSeconds(0.4);
        EXPECT_FALSE(UIController::IsDisplayed<UISettings>());
        EXPECT_FALSE(UIController::IsPopupOpened());

        Open(world.player, world.Button());
        world.player.StepSeconds(2.0);
        Click(world.player, CentreOf(*Page().closeButton));
        EXPECT_EQ(ButtonSoundsPlaying(world.player), 1);
        world.player.StepSeconds(0.4);
        EXPECT_FALSE(UIController::IsDisplayed<UISettings>());
        world.player.Runtime().Quit();  // the player quits: the quit hooks write the save file
    }
    AdventureWorld again;
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_FALSE(Haptic::IsActive());
    Open(again.player, again.Button());
    EXPECT_FALSE(SoundRow(again.player, false, AudioType::Music).IsActive());
    EXPECT_EQ(SoundRow(again.player, false, AudioType::Music).imageRef->GetSprite(), SoundRow(again.player, false, AudioType::Music).disableSprite);
    EXPECT_TRUE(SoundRow(again.player, false, AudioType::Sound).IsActive());
    // The menu's page has no way back to itself.
    EXPECT_TRUE(Rows<SettingsMenuButton>(again.player).empty());
}

// A fake of the game's privacy hooks that records the consent handed on.
struct RecordingPrivacy final : Privacy::IUserPrivacyImplementation {
    int cmpConsents = 0;
    bool ContainsAds() const override { return false; }
    bool ShowTargetedAdsPopupAtStart() const override { return false; }
    void OnEnterGDPRState() override {}
    bool ShouldAskGDPRConsent() override { return false; }
    void ShowGDPRPopup(SimpleCallback, SimpleCallback) override {}
    void ShowConsentRevokePopup(SimpleCallback, SimpleCallback) override {}
    void OnGDPRFlowCompleted() override {}
    void OnSetGDPRConsent(bool) override {}
    void OnSetCMPConsentOnExternalSDK(const ::Velmora::SDK::FitchwellSdkWrapper::API::ConsentMode&) override { ++cmpConsents; }
    void OnExitGDPRState() override {}
    std::string GetFitchwellEndpoint() override { return {}; }
};

std::shared_ptr<Privacy::GdprManager> Gdpr(std::shared_ptr<RecordingPrivacy> privacy, ::Velmora::Services::GDPR::ConsentPopupType type) {
    using ::Velmora::Services::GDPR;
    auto manager = std::make_shared<Privacy::GdprManager>(std::move(privacy), nullptr, Privacy::CountryPrivacyData{});
    GDPR::ConsentData consent;
    consent.type = GDPR::ConsentType::TargetedAds;
    consent.consentPopupType = type;
    manager->Consent.SaveConsentsData(GDPR::FetchConsentResult::Success, {consent});
    manager->Consent.SavePolicies(GDPR::FetchConsentResult::Success, {"gdpr"});
    return manager;
}

// In the game: the gear opens the page with the row back to the menu; the consent row shows only
// for the certified form (and the panel grows by it); the consent answer reaches the game's hooks
// only when the form finished; the menu row leads to the menu.
TEST(SettingsPanel, GameRowsConsentAndTheWayBackToTheMenu) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    UISettings& page = Page();
    // The boot binds the consent flow; the desktop's answer is not the certified form: the row is hidden.
    EXPECT_TRUE(page.gdprManager);
    EXPECT_FALSE(page.consentManagementEntry->ActiveSelf());

    Open(world.player, GameSettingsButton(world.player));
    const float withoutConsent = page.panelRectTransform->SizeDelta().y;
    ASSERT_EQ(Rows<SettingsMenuButton>(world.player).size(), 1u);
    EXPECT_TRUE(Rows<SettingsMenuButton>(world.player).front()->GetObject().ActiveSelf());

    auto privacy = std::make_shared<RecordingPrivacy>();
    for (const auto type : {::Velmora::Services::GDPR::ConsentPopupType::Vl, ::Velmora::Services::GDPR::ConsentPopupType::Iab}) {
        page.gdprManager = Gdpr(privacy, type);
        page.ToggleCmpOption();
        page.RecalculatePanelSize();
        const bool certified = type == ::Velmora::Services::GDPR::ConsentPopupType::Iab;
        EXPECT_EQ(page.consentManagementEntry->ActiveSelf(), certified);
        EXPECT_EQ(page.panelRectTransform->SizeDelta().y - withoutConsent,
                  certified ? Engine::RectTransform::Of(*page.consentManagementEntry).SizeDelta().y : 0.0f);
    }
    page.userPrivacyImplementation = privacy;
    Engine::Task<void> cancelled = page.OnConsentPopupClose(false);
    world.player.StepFrames(2);
    EXPECT_EQ(privacy->cmpConsents, 0);
    Engine::Task<void> finished = page.OnConsentPopupClose(true);
    world.player.StepFrames(2);
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
    EXPECT_EQ(privacy->cmpConsents, 1);

    Click(world.player, CentreOf(*Rows<SettingsMenuButton>(world.player).front()));
    ASSERT_TRUE([&] {
        for (int frame = 0; frame < 300; ++frame, world.player.StepFrames(1)) {
            if (Engine::Scene* menu = world.player.Scenes().GetSceneByName("Menu"); menu != nullptr && menu->IsLoaded()) return true;
        }
        return false;
    }());
}

// Link rows open their address through the opener only; a script address never gets past it.
TEST(SettingsPanel, LinkRowsGoThroughTheOpener) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    Open(world.player, GameSettingsButton(world.player));
    ASSERT_EQ(Rows<SettingsLinkButton>(world.player).size(), 1u);
    SettingsLinkButton& link = *Rows<SettingsLinkButton>(world.player).front();
    EXPECT_EQ(link.url.rfind("https://", 0), 0u);
    std::vector<std::string> opened, refusals;
    link.opener = [&](const std::string& address) {
        opened.push_back(address);
        std::string refusal = address.rfind("https://", 0) == 0 ? std::string() : SettingsAddress::DefaultOpener()(address);
        refusals.push_back(refusal);
        return refusal;
    };
    const std::string authored = link.url;
    Click(world.player, CentreOf(link));
    link.url = "javascript:alert(1)";
    Click(world.player, CentreOf(link));
    EXPECT_EQ(opened, (std::vector<std::string>{authored, "javascript:alert(1)"}));
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], "");
    EXPECT_NE(refusals[1], "");
}

// Without a "Menu" scene in the build the menu row hides itself.
TEST(SettingsPanel, NoMenuRowWithoutAMenuScene) {
    setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
    ActiveSession::SetSession({});
    {
        HeadlessPlayer player;
        player.AddScene(Scenes::BootSceneName, Scenes::BuildBootScene);
        player.AddScene(Scenes::GameSceneName, Scenes::BuildGameScene);
        player.Boot(Scenes::BootSceneName);
        KeepBootOffline();
        player.Scenes().LoadScene(Scenes::GameSceneName);
        player.StepFrames(3);
        ASSERT_EQ(Rows<SettingsMenuButton>(player).size(), 1u);
        EXPECT_FALSE(Rows<SettingsMenuButton>(player).front()->GetObject().ActiveSelf());
    }
    unsetenv(Engine::ContentLoader::RootVariable);
}

}  // namespace
}  // namespace Stonewake::Testing
