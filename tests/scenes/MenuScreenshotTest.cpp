/*
 * Drives the real scenes to five screens and saves a picture of each: the first-time screen, the
 * adventure page, the skill tree, and the won and lost windows. Each test builds its own world,
 * sets any player state it needs before the first frame is stepped, walks to the screen and lets
 * it settle before the shot. The pictures are not compared with references; a test fails when its
 * screen is not reached or the file cannot be written or is too small.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/skilltree/SkillTreeService.h"
#include "battle/skilltree/ui/UISkillTree.h"
#include "battle/wallet/WalletService.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/turn/LevelController.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"
#include "tests/scenes/ScreenshotFile.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::Login::UILogin;
using ::Velmora::SkillTreeSystem::UI::UISkillTree;

// A component, so it can sit on an object in the running game scene; the win event is raised with
// its address.
struct MetCondition final : Engine::Component, IWinCondition {
    bool IsWinConditionMet() override { return true; }
};

struct ShotWorld : MenuRoadWorld {
    // Initialised after the base class, so the player it installs into already exists and has
    // booted.
    Engine::RenderSystem& render = Engine::RenderSystem::Install(player.Runtime(), std::make_shared<Engine::NullRenderDevice>());

    void ReachMenu() {
        // Waits for the pages without naming one, because the start page depends on the first-time
        // flag; tests check which page is displayed themselves.
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Menu") && UIController::Pages().size() >= 2; }));
        player.StepSeconds(0.8);
    }
    void PlayFirstLevel() {
        ReachMenu();
        // Starts level index 0 directly instead of through a page's button, so it also works from
        // the first-time screen.
        MenuController::OnAdventureLevelClicked(0);
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Game"); }));
        SkipStartAnimation();
    }
    void ShowWindow() {
        ASSERT_TRUE(StepUntil([] { return UIController::IsDisplayed<UIComplete>(); }));
        player.StepSeconds(0.6);
    }
};

TEST(MenuScreenshot, FirstTimeScreen) {
    ShotWorld world;
    world.ReachMenu();
    ASSERT_TRUE(UIController::IsDisplayed<UILogin>());
    SaveShot(world.render, "menu-first-time.png");
}

TEST(MenuScreenshot, AdventurePage) {
    ShotWorld world;
    // Set before any frame runs, so the menu opens on the adventure page instead of the first-time
    // screen.
    Engine::PlayerPrefs::SetInt(UILogin::FIRST_TIME_USER_KEY, 1);
    world.ReachMenu();
    ASSERT_TRUE(UIController::IsDisplayed<UIAdventure>());
    SaveShot(world.render, "menu-adventure.png");
}

// A player with coins and one upgrade bought: bought, buyable (highlighted) and locked slots.
TEST(MenuScreenshot, SkillTreePage) {
    ShotWorld world;
    Engine::PlayerPrefs::SetInt(UILogin::FIRST_TIME_USER_KEY, 1);
    ::Velmora::LocalWallet::WalletService::Instance()->AddCoins(120);
    world.ReachMenu();
    world.Tap(*UIController::GetPage<UIAdventure>()->skillTreeButton);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UISkillTree>(); }));
    world.player.StepFrames(1);
    world.Tap(*UIController::GetPage<UISkillTree>()->Slots()[0]->ActivateButton);
    // Without this check a missed tap would still save a picture, but with no slot bought.
    ASSERT_EQ(::Velmora::SkillTreeSystem::SkillTreeService::LastActivatedSkillIndex(), 0);
    world.player.StepSeconds(0.2);
    SaveShot(world.render, "menu-skill-tree.png");
}

TEST(MenuScreenshot, WonWindow) {
    ShotWorld world;
    world.PlayFirstLevel();
    MetCondition& won = Engine::Object::Create("Won Battle").AddComponent<MetCondition>();
    ::Velmora::BlockGame::Velmora::GameplayEvents::OnGameWon.Raise(&won);
    world.ShowWindow();
    SaveShot(world.render, "window-won.png");
}

TEST(MenuScreenshot, LostWindow) {
    ShotWorld world;
    world.PlayFirstLevel();
    LevelController::OnGameFailed();
    world.ShowWindow();
    SaveShot(world.render, "window-lost.png");
}

}  // namespace
}  // namespace Stonewake::Testing
