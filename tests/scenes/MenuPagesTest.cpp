#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battle/skilltree/ui/UISkillTree.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/menu/MenuButton.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/menu/UIMainMenu.h"
#include "puzzle/score/Score.h"
#include "puzzle/windows/UIGameOver.h"
#include "puzzle/windows/UIScoreGameOver.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::SkillTreeSystem::UI::UISkillTree;

struct PagesWorld : MenuRoadWorld {
    PagesWorld() { Engine::PlayerPrefs::SetInt(::Velmora::Login::UILogin::FIRST_TIME_USER_KEY, 1); }

    void ReachAdventure() {
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Menu") && UIController::IsDisplayed<UIAdventure>(); }));
        player.StepSeconds(0.6);
    }
    void PlayFirstLevel() {
        ReachAdventure();
        MenuController::OnAdventureLevelClicked(0);
        ASSERT_TRUE(StepUntil([&] { return IsLoaded("Game"); }));
        SkipStartAnimation();
    }
};

// The main-menu page is part of the menu but never shown by the game; shown, its two roads work.
TEST(MenuPages, TheMainMenuPageLeadsToTheAdventureAndTheSkillTree) {
    PagesWorld world;
    world.ReachAdventure();
    ASSERT_NE(UIController::GetPage<UIMainMenu>(), nullptr);
    EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
    UIController::HidePage<UIAdventure>();
    UIController::ShowPage<UIMainMenu>();
    world.player.StepFrames(1);
    UIMainMenu& page = *UIController::GetPage<UIMainMenu>();
    world.Tap(*page.skillTreeButton);
    EXPECT_TRUE(UIController::IsDisplayed<UISkillTree>());
    EXPECT_TRUE(UIController::IsDisplayed<UIMainMenu>());
    UIController::HidePage<UISkillTree>();
    world.player.StepFrames(1);

    world.Tap(*page.adventureButton);
    EXPECT_TRUE(UIController::IsDisplayed<UIAdventure>());
    EXPECT_FALSE(UIController::IsDisplayed<UIMainMenu>());
    // Its background fades out over 0.3 s.
    world.player.StepFrames(3);
    EXPECT_GT(page.backgroundImage->GetColor().a, 0.0f);
    EXPECT_LT(page.backgroundImage->GetColor().a, 1.0f);
    world.player.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(page.backgroundImage->GetColor().a, 0.0f);
}

// A menu button in the game scene: one press saves, unloads the board and loads the menu.
TEST(MenuPages, AMenuButtonInTheGameLeadsBackToTheMenuOnce) {
    PagesWorld world;
    world.PlayFirstLevel();
    // Placed on a page of the game scene that is shown, whose canvas takes the touches.
    UIController::ShowPage<UIGameOver>();
    Engine::Object& object = Engine::Object::Create("Menu Button", &UIController::GetPage<UIGameOver>()->GetTransform());
    Engine::RectTransform::Of(object).SetSizeDelta({200.0f, 200.0f});
    Engine::Image& image = object.AddComponent<Engine::Image>();
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    object.AddComponent<MenuButton>();
    world.player.StepSeconds(0.4);
    // What the road writes is found on disk afterwards.
    const std::filesystem::path save = Engine::Application::PersistentDataPath() / SaveController::SAVE_FILE_NAME;
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    std::filesystem::remove(save);
    world.Tap(button);
    world.Tap(button);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && !world.IsLoaded("Game"); }));
    EXPECT_EQ(world.gameBuilds, 1);
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(10)));
    EXPECT_TRUE(std::filesystem::exists(save));
}

// The end pages the game never shows: their texts, and each one's road back into the game.
TEST(MenuPages, TheUnusedEndPagesShowTheScoreAndReplayTheGame) {
    PagesWorld world;
    world.PlayFirstLevel();
    Score::Add(40);
    UIController::ShowPage<UIScoreGameOver>();
    world.player.StepSeconds(0.4);
    UIScoreGameOver& score = *UIController::GetPage<UIScoreGameOver>();
    EXPECT_EQ(score.scoreText->GetText(), std::to_string(Score::Value()));
    EXPECT_EQ(score.highscoreText->GetText(), std::to_string(Score::HighScore()));
    EXPECT_EQ(score.levelFailedText->GetText(), UIScoreGameOver::Heading(Score::Value(), Score::HighScore()));
    world.Tap(*score.playButton);
    world.Tap(*score.playButton);
    ASSERT_TRUE(world.StepUntil([&] { return world.gameBuilds == 2 && world.IsLoaded("Game"); }));
    world.SkipStartAnimation();
    EXPECT_EQ(world.gameBuilds, 2);

    // The plain game-over page replays without covering the screen first.
    UIController::ShowPage<UIGameOver>();
    world.player.StepSeconds(0.4);
    world.Tap(*UIController::GetPage<UIGameOver>()->replayButton);
    ASSERT_TRUE(world.StepUntil([&] { return world.gameBuilds == 3 && world.IsLoaded("Game"); }));
}

}  // namespace
}  // namespace Stonewake::Testing
