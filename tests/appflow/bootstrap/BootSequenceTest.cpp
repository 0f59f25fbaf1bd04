/*
 * Checks in which frame SceneLoader unloads and loads the content scenes, and that the boot scene
 * refuses a bad lookup address. Most loader tests start from MenuWorld, which has already run the
 * real boot to a loaded menu; they then step an exact number of frames and compare the loaded
 * scenes and build counts. The remaining tests use a bare HeadlessPlayer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "appflow/bootstrap/SceneLoader.h"
#include "scenes/boot/BootScene.h"
#include "tests/appflow/bootstrap/BootWorld.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/TestDataFolder.h"

namespace Velmora::Bootstrap {
namespace {

using Stonewake::Testing::HeadlessPlayer;

// The real boot scene, run to its menu (the country service answers a country without consent
// law), with empty content scenes that count their builds.
struct MenuWorld : Testing::BootWorld {
    MenuWorld() {
        Reply(R"({"country": {"code": "NZ"}})");
        Boot();
        // Waits for the state and then for the scene, since the tests unload the scene itself. It
        // throws because gtest's fatal assertions cannot be used in a constructor.
        if (!RunToMenu() || !StepUntil([this] { return Loaded("Menu"); })) throw std::runtime_error("the boot never reached the menu");
    }
    bool Loaded(const char* name) { return SceneLoader::IsSceneLoaded(name); }
};

// After one frame neither content scene is loaded, which shows that the two never overlap at that
// point; three more frames bring the game in. The boot scene stays loaded.
TEST(SceneLoader, LoadGameUnloadsTheMenuCompletelyFirst) {
    MenuWorld world;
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

// The first load takes four frames, one to unload and three to load. The replay must build the
// scene anew, so gameBuilds reaches 2 while the scene count stays at 2: the boot scene and one
// game.
TEST(SceneLoader, AReplayUnloadsTheGameBeforeLoadingItAgain) {
    MenuWorld world;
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
    MenuWorld world;
    SceneLoader::LoadGame();
    SceneLoader::LoadGame();
    auto menu = SceneLoader::LoadMenu();
    EXPECT_TRUE(menu.IsCompleted());
    // Eight frames are twice what one load takes, so a request that had been queued instead of
    // dropped would show in the counts. The single menu build is the one from the boot.
    world.player.StepFrames(8);
    EXPECT_EQ(world.gameBuilds, 1);
    EXPECT_TRUE(world.Loaded("Game"));
    EXPECT_FALSE(world.Loaded("Menu"));
    EXPECT_EQ(world.menuBuilds, 1);
}

// With no content scene to unload, the returned task is complete before any frame is stepped.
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

// The country lookup's address is authored content: a missing one or one that is not https stops
// the boot with a message naming the file and the field.
TEST(BootScene, ACountryLookupAddressThatIsNotHttpsIsRefusedAtLoad) {
    const std::filesystem::path root = Stonewake::Testing::TestDataFolder() / "content";
    std::filesystem::remove_all(root);
    // Works on a copy, so that overwriting boot.json leaves the authored content as it is.
    std::filesystem::copy(STONEWAKE_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    for (const char* boot : {R"({"buildEnvironment": "Production", "countryLookupUrl": "http://ip2country.velmora.games"})",
                             R"({"buildEnvironment": "Production"})"}) {
        SCOPED_TRACE(boot);
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the player reads it.
        std::ofstream(root / "boot" / "boot.json", std::ios::trunc) << boot;
        setenv(Engine::ContentLoader::RootVariable, root.c_str(), 1);
        SaveTest::LogLines log;
        HeadlessPlayer player;
        Stonewake::Scenes::RegisterScenes(player.Runtime());
        player.Boot(Stonewake::Scenes::FirstSceneName);
        unsetenv(Engine::ContentLoader::RootVariable);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "content/boot/boot.json"), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "countryLookupUrl"), 1);
        EXPECT_TRUE(player.Runtime().QuitRequested());
    }
}

}  // namespace
}  // namespace Velmora::Bootstrap
