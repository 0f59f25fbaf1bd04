#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "puzzle/game/GameplayEvents.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/scene/CameraController.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/scene/GameData.h"
#include "puzzle/scene/LevelSizeController.h"
#include "puzzle/score/Score.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

const LevelDatabase& Database() { return GameData::Data()->LevelDatabase(); }
UIGame& Page() { return *UIController::GetPage<UIGame>(); }

TEST(GameController, TheSessionChoosesTheGame) {
    {
        GameSceneWorld world({GameMode::Adventure, 3});
        EXPECT_EQ(&GameSceneWorld::Board().LevelData(), &Database().Levels()[3]) << "the fourth adventure level";
        EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
    }
    {
        GameSceneWorld world({GameMode::Adventure, 999});
        const auto* level = dynamic_cast<const AdventureModeLevelData*>(&GameSceneWorld::Board().LevelData());
        ASSERT_NE(level, nullptr) << "past the last level: a random one";
        EXPECT_TRUE(level->UseInRandomizer());
    }
    {
        GameSceneWorld world;
        EXPECT_EQ(&GameSceneWorld::Board().LevelData(), Database().InfiniteLevelData()) << "the classic game by default";
        EXPECT_TRUE(Page().classicPanel->GetObject().ActiveSelf());
    }
}

TEST(GameController, AnUnknownModeLoadsNothingAndStillShowsThePage) {
    std::vector<std::string> errors;
    Engine::CallbackHandle listener = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    GameSceneWorld world({static_cast<GameMode>(7), 0});
    listener.Reset();
    EXPECT_FALSE(LevelController::IsLevelLoaded());
    EXPECT_TRUE(UIController::IsDisplayed<UIGame>());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Unknown game mode."), std::string::npos);
}

TEST(GameController, UnloadStopsTheLevelAndItsAnimationThenRunsTheCallback) {
    GameSceneWorld world;
    world.player.StepSeconds(0.3);
    bool loadedInCallback = true;
    GameController::Unload([&] { loadedInCallback = LevelController::IsLevelLoaded(); });
    EXPECT_FALSE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(loadedInCallback);
    // The start animation's fade no longer paints the board.
    const Engine::Color frozen = GameSceneWorld::Board().Cell(7, 7)->spriteRenderer->GetColor();
    world.player.StepSeconds(3.0);
    EXPECT_EQ(GameSceneWorld::Board().Cell(7, 7)->spriteRenderer->GetColor(), frozen);
}

TEST(GameController, EveryLoadOfTheSceneStartsAFreshGame) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    Score::Add(300);
    world.player.Scenes().UnloadSceneAsync(Scenes::GameSceneName);
    world.player.StepFrames(1);
    world.player.Scenes().LoadScene(Scenes::GameSceneName);
    world.player.StepFrames(2);
    EXPECT_EQ(Score::Value(), 0);
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_TRUE(LevelController::IsGameActive());
    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 0);
}

TEST(GameController, TheEventHubKeepsItsSubscribersAcrossSceneLoads) {
    GameSceneWorld world;
    // A process-long service (the battle's wallet) subscribes once, when it is made.
    const int wallet = 0;
    int deals = 0;
    ::Velmora::BlockGame::Velmora::GameplayEvents::OnDeckGenerated.Subscribe(Engine::SubscriberKey::Of(&wallet), [&] { ++deals; });
    world.player.Scenes().UnloadSceneAsync(Scenes::GameSceneName);
    world.player.StepFrames(1);
    world.player.Scenes().LoadScene(Scenes::GameSceneName);
    world.player.StepFrames(2);
    GameSceneWorld::Dock().ResetFigures();
    EXPECT_EQ(deals, 1);
    ::Velmora::BlockGame::Velmora::GameplayEvents::OnDeckGenerated.Unsubscribe(Engine::SubscriberKey::Of(&wallet));
}

TEST(GameController, TheLayoutPresetMatchingTheScreenScoresBest) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Screen::SetSize(1080, 1920);
    Engine::Object& object = Engine::Object::Create("Camera");
    object.AddComponent<Engine::Camera>();
    LevelSizeController& sizes = object.AddComponent<LevelSizeController>();
    const struct {
        const char* what;
        std::vector<ScreenSize> presets;
        int expected;
    } cases[] = {
        {"none", {}, -1},
        {"portrait over landscape (7 against 3)", {ScreenSize(1920, 1080, 1.78f), ScreenSize(1080, 1920, 1.78f)}, 1},
        {"an aspect written the other way round never scores", {ScreenSize(1080, 1920, 0.5625f), ScreenSize(900, 1600, 1.7f)}, 1},
        {"equal scores: the first", {ScreenSize(1080, 2400, 1.7f), ScreenSize(1000, 2300, 1.86f)}, 0},
        {"a closer size breaks a tie of orientation and aspect", {ScreenSize(1440, 2560, 1.78f), ScreenSize(1080, 1920, 1.78f)}, 1},
    };
    for (const auto& c : cases) {
        sizes.screenSizes = c.presets;
        EXPECT_EQ(sizes.GetRecommendedScreenSizeIndex(), c.expected) << c.what;
    }
    sizes.screenSizes.clear();
    EXPECT_EQ(sizes.GetRecommendedScreenSize(), nullptr);
    Engine::Screen::Reset();
}

TEST(GameController, ACameraShakeFinishesTheRunningOneAndEndsAtRest) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    Engine::Transform& camera = GameSceneWorld::Camera().GetTransform();
    const Engine::Vector3 rest = camera.LocalPosition();
    CameraController::ShakeCombo();
    world.player.StepFrames(3);
    EXPECT_NE(camera.LocalPosition(), rest);
    CameraController::ShakeCombo();
    world.player.StepFrames(3);
    EXPECT_NE(camera.LocalPosition(), rest);
    world.player.StepSeconds(CameraController::Instance()->comboShakeDuration + 0.05);
    EXPECT_EQ(camera.LocalPosition(), rest) << "the second shake started from the rest position";
}

}  // namespace
}  // namespace Stonewake::Testing
