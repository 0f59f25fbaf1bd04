#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/devpanel/DevPanel.h"
#include "puzzle/devpanel/DevPanelEnabler.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/settings/SettingsPanelButton.h"
#include "puzzle/settings/UISettings.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"
#include "tests/scenes/ScreenshotFile.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::Login::UILogin;

struct ShotWorld : MenuRoadWorld {
    ShotWorld() {
        Engine::PlayerPrefs::SetInt(UILogin::FIRST_TIME_USER_KEY, 1);
        if (!StepUntil([] { return UIController::IsDisplayed<UIAdventure>(); })) throw std::runtime_error("no adventure page");
        player.StepSeconds(0.8);
    }
    Engine::RenderSystem& render = Engine::RenderSystem::Install(player.Runtime(), std::make_shared<Engine::NullRenderDevice>());

    void PlayFirstLevel() {
        MenuController::OnAdventureLevelClicked(0);
        if (!StepUntil([&] { return IsLoaded("Game"); })) throw std::runtime_error("no game");
        SkipStartAnimation();
    }
    void OpenSettings() {
        SettingsPanelButton* button = player.Scenes().FindObjectOfType<SettingsPanelButton>();
        ASSERT_NE(button, nullptr);
        Tap(*button->Button());
        player.StepSeconds(0.5);
        ASSERT_TRUE(UIController::IsDisplayed<UISettings>());
    }
};

TEST(SettingsScreenshot, MenuSettings) {
    ShotWorld world;
    world.OpenSettings();
    SaveShot(world.render, "settings-menu.png");
}

TEST(SettingsScreenshot, GameSettings) {
    ShotWorld world;
    world.PlayFirstLevel();
    world.OpenSettings();
    SaveShot(world.render, "settings-game.png");
}

TEST(SettingsScreenshot, DevPanelOpen) {
    DevPanelEnabler::EnableForThisRun();
    {
        ShotWorld world;
        world.PlayFirstLevel();
        DevPanel* panel = world.player.Scenes().FindObjectOfType<DevPanel>();
        ASSERT_NE(panel, nullptr);
        const Engine::Vector2 toggle = Engine::RectTransform::Of(*panel->panelToggleButton).ScreenRect().Center();
        world.player.PointerDown(toggle);
        world.player.StepFrames(2);
        world.player.PointerUp(toggle);
        world.player.StepSeconds(0.6);
        ASSERT_TRUE(panel->IsButtonsDisplayed());
        SaveShot(world.render, "dev-panel.png");
    }
    DevPanelEnabler::UnloadStatic();
}

}  // namespace
}  // namespace Stonewake::Testing
