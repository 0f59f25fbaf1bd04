#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/game/IWinCondition.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::Login::UILogin;
using ::Velmora::SkillTreeSystem::UI::UISkillTree;

// The battle's last wave won: a condition that holds, on an object of the game scene.
struct MetCondition final : Engine::Component, IWinCondition {
    bool IsWinConditionMet() override { return true; }
};

UIComplete& CompletePage() { return *UIController::GetPage<UIComplete>(); }

// From the first start to a level, through each window's button, and back to the menu.
TEST(MenuRoad, FirstStartToALevelAndBackThroughEveryWindowButton) {
    MenuRoadWorld world;
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && UIController::IsDisplayed<UILogin>(); }));
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Application::MultiTouchEnabled());
    EXPECT_TRUE(UILogin::IsFirstTimeUser());
    world.player.StepSeconds(0.6);

    // The first-time screen's play button passes it for good and opens the adventure page.
    world.Tap(*UIController::GetPage<UILogin>()->playButton);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UILogin::FIRST_TIME_USER_KEY), 1);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIAdventure>(); }));
    UIAdventure& adventure = *UIController::GetPage<UIAdventure>();
    EXPECT_EQ(adventure.playButtonText->GetText(), "LEVEL 1");
    world.player.StepSeconds(0.6);

    // Pressed twice, the play button loads the level once.
    Engine::Button& play = *adventure.playButton;
    world.Tap(play);
    world.Tap(play);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Game"); }));
    world.player.StepSeconds(1.0);
    EXPECT_EQ(world.gameBuilds, 1);
    EXPECT_FALSE(world.IsLoaded("Menu"));
    EXPECT_EQ(ActiveSession::Current().GameMode(), GameMode::Adventure);
    EXPECT_EQ(ActiveSession::Current().LevelIndex(), 0);
    world.SkipStartAnimation();

    // A won battle: the win window, whose next-level button loads the second level.
    MetCondition& won = Engine::Object::Create("Won Battle").AddComponent<MetCondition>();
    ::Velmora::BlockGame::Velmora::GameplayEvents::OnGameWon.Raise(&won);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIComplete>(); }));
    EXPECT_TRUE(CompletePage().winWindow->GetObject().ActiveSelf());
    EXPECT_FALSE(CompletePage().loseWindow->GetObject().ActiveSelf());
    EXPECT_EQ(CompletePage().winWindow->levelText->GetText(), "World 1");
    EXPECT_EQ(CompletePage().winWindow->sliderPercentage->GetText(), "100%");
    EXPECT_EQ(SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex, 1);
    world.player.StepSeconds(0.4);
    Engine::Button& next = *CompletePage().winWindow->nextLevelButton;
    world.Tap(next);
    world.Tap(next);
    ASSERT_TRUE(world.StepUntil([&] { return world.gameBuilds == 2 && world.IsLoaded("Game"); }));
    world.player.StepSeconds(1.0);
    EXPECT_EQ(world.gameBuilds, 2);
    EXPECT_EQ(ActiveSession::Current().LevelIndex(), 1);
    world.SkipStartAnimation();

    // A lost battle: the lose window, whose button plays the same level again.
    LevelController::OnGameFailed();
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIComplete>(); }));
    EXPECT_TRUE(CompletePage().loseWindow->GetObject().ActiveSelf());
    EXPECT_FALSE(CompletePage().winWindow->GetObject().ActiveSelf());
    EXPECT_EQ(CompletePage().loseWindow->levelText->GetText(), "World 2");
    EXPECT_EQ(CompletePage().loseWindow->sliderPercentage->GetText(), "0.00%");
    EXPECT_EQ(CompletePage().rewardAmountText->GetText(), "+0");
    world.player.StepSeconds(0.4);
    world.Tap(*CompletePage().loseWindow->playAgainButton);
    ASSERT_TRUE(world.StepUntil([&] { return world.gameBuilds == 3 && world.IsLoaded("Game"); }));
    EXPECT_EQ(ActiveSession::Current().LevelIndex(), 1);
    world.SkipStartAnimation();

    // The skill-tree road: a forced save, then the menu on its start page with the skill tree
    // shown over it.
    LevelController::OnGameFailed();
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIComplete>(); }));
    world.player.StepSeconds(0.4);
    world.Tap(*CompletePage().upgradesButton);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && UIController::IsDisplayed<UISkillTree>(); }));
    EXPECT_FALSE(world.IsLoaded("Game"));
    EXPECT_EQ(world.gameBuilds, 3);
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIAdventure>(); }));
    EXPECT_TRUE(UIController::IsDisplayed<UISkillTree>());
    const std::vector<UIPage*> pages = UIController::Pages();
    const auto at = [&pages](const UIPage* page) { return std::find(pages.begin(), pages.end(), page) - pages.begin(); };
    EXPECT_GT(at(UIController::GetPage<UISkillTree>()), at(UIController::GetPage<UIAdventure>()));
    EXPECT_EQ(UIController::GetPage<UIAdventure>()->playButtonText->GetText(), "LEVEL 2");
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    EXPECT_TRUE(std::filesystem::exists(Engine::Application::PersistentDataPath() / SaveController::SAVE_FILE_NAME));
}

// A player who passed the first-time screen starts on the adventure page.
TEST(MenuRoad, AReturningPlayerStartsOnTheAdventurePage) {
    MenuRoadWorld world;
    Engine::PlayerPrefs::SetInt(UILogin::FIRST_TIME_USER_KEY, 1);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && UIController::IsDisplayed<UIAdventure>(); }));
    EXPECT_FALSE(UIController::IsDisplayed<UILogin>());
}

}  // namespace
}  // namespace Stonewake::Testing
