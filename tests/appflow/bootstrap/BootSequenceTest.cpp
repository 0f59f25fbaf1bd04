#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appflow/bootstrap/BootstrapState.h"
#include "appflow/bootstrap/SceneLoader.h"
#include "appflow/mainmenu/MainMenuState.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "scenes/boot/BootScene.h"
#include "tests/support/HeadlessPlayer.h"

namespace Velmora::Bootstrap {
namespace {

using StatesManager::QVStatesManager;
using Stonewake::Testing::HeadlessPlayer;

// The real boot scene with empty content scenes that count their builds.
struct BootWorld {
    HeadlessPlayer player;
    int menuBuilds = 0;
    int gameBuilds = 0;

    explicit BootWorld(bool boot = true) {
        setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
        player.AddScene(Stonewake::Scenes::BootSceneName, Stonewake::Scenes::BuildBootScene);
        player.AddScene("Menu", [this](Engine::Scene&) { ++menuBuilds; });
        player.AddScene("Game", [this](Engine::Scene&) { ++gameBuilds; });
        if (boot) player.Boot(Stonewake::Scenes::BootSceneName);
    }
    ~BootWorld() { unsetenv(Engine::ContentLoader::RootVariable); }

    QVStatesManager& Machine() { return *player.Scenes().FindObjectOfType<QVStatesManager>(); }
    std::string Active() {
        const auto& state = Machine().GetActiveState();
        return state ? std::string(state->ClassName()) : "none";
    }
    bool Loaded(const char* name) { return SceneLoader::IsSceneLoaded(name); }
};

// Without the consent flow the boot goes from the boot state to the menu in five frames.
TEST(BootSequence, FromTheBootStateToTheMenuFrameByFrame) {
    BootWorld world;
    QVStatesManager& machine = world.Machine();
    EXPECT_EQ(machine.GetTransitionsQueueCount(), 1);
    EXPECT_EQ(world.Active(), "none");

    struct Frame {
        std::string active;
        QVStatesManager::InternalStates internal;
        bool menuLoaded;
    };
    using S = QVStatesManager::InternalStates;
    const std::vector<Frame> frames = {
        {"none", S::EnteringState, false},           // 1: the boot state is created and entered
        {"BootstrapState", S::Idle, false},          // 2: active
        {"BootstrapState", S::ExitingState, false},  // 3: the menu state is created, the boot state exits
        {"BootstrapState", S::EnteringState, false}, // 4: the menu state's entry starts the menu's load
        {"MainMenuState", S::Idle, true},            // 5: active, and the menu is there
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        world.player.StepFrames(1);
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(world.Active(), frames[i].active);
        EXPECT_EQ(machine.InternalState(), frames[i].internal);
        EXPECT_EQ(world.Loaded("Menu"), frames[i].menuLoaded);
    }
    EXPECT_EQ(Engine::Application::TargetFrameRate(), BootstrapState::TargetFrameRate);
    EXPECT_EQ(Engine::Application::SleepTimeout(), Engine::Application::NeverSleep);
    EXPECT_FALSE(Engine::Application::MultiTouchEnabled());
    // Nothing leaves the menu state.
    world.player.StepFrames(30);
    EXPECT_EQ(world.Active(), "MainMenuState");
    EXPECT_EQ(world.menuBuilds, 1);
}

TEST(SceneLoader, LoadGameUnloadsTheMenuCompletelyFirst) {
    BootWorld world;
    world.player.StepFrames(6);
    ASSERT_TRUE(world.Loaded("Menu"));
    SceneLoader::LoadGame();
    EXPECT_TRUE(SceneLoader::IsLoading());
    world.player.StepFrames(1);
    EXPECT_FALSE(world.Loaded("Menu"));
    EXPECT_FALSE(world.Loaded("Game"));
    world.player.StepFrames(3);
    EXPECT_TRUE(world.Loaded("Game"));
    EXPECT_FALSE(SceneLoader::IsLoading());
    EXPECT_TRUE(world.Loaded(Stonewake::Scenes::BootSceneName));
}

TEST(SceneLoader, AReplayUnloadsTheGameBeforeLoadingItAgain) {
    BootWorld world;
    world.player.StepFrames(6);
    SceneLoader::LoadGame();
    world.player.StepFrames(4);
    ASSERT_EQ(world.gameBuilds, 1);
    SceneLoader::LoadGame();
    world.player.StepFrames(1);
    EXPECT_FALSE(world.Loaded("Game"));
    world.player.StepFrames(3);
    EXPECT_TRUE(world.Loaded("Game"));
    EXPECT_EQ(world.gameBuilds, 2);
    EXPECT_EQ(world.player.Scenes().SceneCount(), 2);
}

// A second request while one runs is ignored: a button pressed twice loads once.
TEST(SceneLoader, ALoadAskedForDuringAnotherIsIgnored) {
    BootWorld world;
    world.player.StepFrames(6);
    SceneLoader::LoadGame();
    SceneLoader::LoadGame();
    auto menu = SceneLoader::LoadMenu();
    EXPECT_TRUE(menu.IsCompleted());
    world.player.StepFrames(8);
    EXPECT_EQ(world.gameBuilds, 1);
    EXPECT_TRUE(world.Loaded("Game"));
    EXPECT_FALSE(world.Loaded("Menu"));
    EXPECT_EQ(world.menuBuilds, 1);
}

TEST(SceneLoader, LoadMenuWithNoContentSceneLoadsAtOnce) {
    HeadlessPlayer player;
    int menuBuilds = 0;
    player.AddScene("Menu", [&](Engine::Scene&) { ++menuBuilds; });
    player.Boot();
    auto load = SceneLoader::LoadMenu();
    EXPECT_TRUE(load.IsCompleted());
    player.StepFrames(1);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Menu"));
}

}  // namespace
}  // namespace Velmora::Bootstrap
