/*
 * Renders the battle strip without a window and saves two pictures of it, one in the middle of the
 * fighting and one with the perk choice open. A fixture points the content loader at the shipped
 * data, registers a scene that builds services, camera, canvas and battle, then boots it and fixes
 * the random seed. The test drives the built scene through its handles and steps time between
 * actions, so each picture depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/content/BattleContent.h"
#include "engine/content/ContentLoader.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "puzzle/game/GameplayEvents.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "scenes/battle/BattleServicesBuilder.h"
#include "shell/save/SaveController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora;

// Writes the last frame into the test's data folder and, when STONEWAKE_SCREENSHOT_DIR names a
// folder, there too.
void SaveShot(const Engine::RenderSystem& render, const std::string& name) {
    const std::filesystem::path local = TestDataFolder() / name;
    // A failed ASSERT leaves only this helper; the calling test runs on, though it is marked as
    // failed.
    ASSERT_TRUE(render.SaveLastFrame(local));
    // Guards against a file that was written but holds next to nothing; exactly 5,000 bytes still
    // fails.
    EXPECT_GT(std::filesystem::file_size(local), 5'000u);
    if (const char* folder = std::getenv("STONEWAKE_SCREENSHOT_DIR"); folder != nullptr && *folder != '\0') {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(local, std::filesystem::path(folder) / name, std::filesystem::copy_options::overwrite_existing);
    }
}

// The battle strip of the shipped content alone, under a camera and a canvas like the game's.
struct BattleStrip {
    HeadlessPlayer player;
    Scenes::BattleScene scene;

    BattleStrip() {
        // Must be set before the boot, because the scene callback creates its own ContentLoader.
        // The last argument replaces a value already in the environment, and the destructor
        // removes the variable again.
        setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1);
        player.AddScene("Battle", [this](Engine::Scene&) {
            BlockGame::SaveController::Init(0.0f, true);
            Engine::ContentLoader content;
            Scenes::BuildBattleServices(content);
            Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
            cameraObject.GetTransform().SetPosition({0.0f, 0.5f, -10.0f});
            Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
            camera.orthographicSize = 9.6f;
            camera.backgroundColor = {0.06f, 0.08f, 0.18f};
            Engine::Object& ui = Engine::Object::Create("Canvas");
            auto& canvas = ui.AddComponent<Engine::Canvas>();
            canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
            canvas.SetWorldCamera(&camera);
            auto& scaler = ui.AddComponent<Engine::CanvasScaler>();
            scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({1080.0f, 1920.0f});
            Engine::Object& templates = Engine::Object::Create("[TEMPLATES]");
            // Made inactive before BuildBattle receives its transform, so templates placed beneath
            // it stay out of the running scene.
            templates.SetActive(false);
            Battle::BattleContent battle = Battle::BattleContent::Load(content);
            scene = Scenes::BuildBattle(content.Load("battle/layout.json"), battle, templates.GetTransform(), {{}, &ui.GetTransform(), true});
        });
        player.Boot("Battle");
        // Seeded after the boot, so the waves and perks drawn by the test start from the same
        // random state in each run, whatever the boot has drawn.
        Engine::Random::InitState(5);
        player.StepFrames(2);
    }
    ~BattleStrip() { unsetenv(Engine::ContentLoader::RootVariable); }
};

TEST(BattleScreenshot, MidWaveAndThePerkChoice) {
    BattleStrip strip;
    Engine::RenderSystem& render = Engine::RenderSystem::Install(strip.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    for (int i = 0; i < 3; ++i) strip.scene.waves->SpawnNextWave();
    strip.player.StepSeconds(2.5);
    BlockGame::Velmora::GameplayEvents::TurnData turn;
    BlockGame::ElementColorCounts colors;
    colors.Add(BlockGame::ElementSpriteType::Red, 4);
    colors.Add(BlockGame::ElementSpriteType::Green, 4);
    // One cleared line of four red and four green blocks stands in for a turn on the board, which
    // this scene lacks.
    turn.ClearLineData = std::vector<BlockGame::Velmora::GameplayEvents::TurnData::LineClearData>{{colors, {0.0f, 1.0f, 0.0f}}};
    strip.scene.trails->OnTurnEnded(turn);
    // Short enough to catch the trails while they are still on their way.
    strip.player.StepSeconds(0.4);
    SaveShot(render, "battle-mid-wave.png");

    strip.scene.hero->UpdateXP(100.0f);
    strip.player.StepSeconds(1.2);
    ASSERT_TRUE(strip.scene.panel->IsShown());
    // One more frame after the check, so that the saved frame is one drawn with the panel already
    // shown.
    strip.player.StepFrames(1);
    SaveShot(render, "battle-perk-choice.png");
}

}  // namespace
}  // namespace Stonewake::Testing
