#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/screen/Screen.h"
#include "puzzle/score/Score.h"
#include "tests/scenes/GameSceneWorld.h"
#include "tests/scenes/ScreenshotFile.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

// Rows of the board from the top: a colour letter (R O Y G C B P) is a block, '.' is empty.
void Paint(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;
        const std::string& line = rowsTopFirst[static_cast<std::size_t>(row)];
        for (int x = 0; x < static_cast<int>(line.size()); ++x) {
            const char mark = line[static_cast<std::size_t>(x)];
            if (mark == '.') continue;
            const std::string letters = "ROYGCBP";
            const auto colour = static_cast<ElementSpriteType>(letters.find(mark));
            GameSceneWorld::Fill({{x, y}}, colour);
        }
    }
}

TEST(GameScreenshot, ClassicBoardMidGameWithADraggedFigurePreviewingALine) {
    GameSceneWorld world;
    Engine::RenderSystem& render = Engine::RenderSystem::Install(world.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    world.SkipStartAnimation();
    Paint({
        "........",
        "..P.....",
        "..PP..Y.",
        "B.CC.YY.",
        "BBCG.YOO",
        "RBGGG.OO",
        "RRGBB.PP",
        "RRYYY.CC",
    });
    Score::Add(1280);
    GameSceneWorld::Deal({GameSceneWorld::Figure({"#", "#", "#"}), GameSceneWorld::Figure({"##", "#."}), GameSceneWorld::Figure({"###"})});
    world.player.StepSeconds(0.5);
    world.Press(0);
    // Into the gap of the sixth column: the drop would complete the three bottom rows.
    world.MoveAnchorTo(Engine::Vector2Int{5, 0}, 0.6);
    ASSERT_TRUE(GameSceneWorld::Dragged().IsSnapped());
    world.player.StepFrames(1);
    SaveShot(render, "game-classic.png");
}

TEST(GameScreenshot, CollectablesLevelWithItsGoalPanel) {
    // Level 28: four hearts and four coins, three of them preloaded on the board.
    GameSceneWorld world({GameMode::Adventure, 27});
    Engine::RenderSystem& render = Engine::RenderSystem::Install(world.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    world.SkipStartAnimation();
    world.player.StepSeconds(1.5);
    Paint({
        "........",
        "........",
        "........",
        "......G.",
        ".....GG.",
        "O....BB.",
        "OO..YBBR",
        "OOCCYYRR",
    });
    world.player.StepFrames(2);
    SaveShot(render, "game-collectables.png");
}

// The same classic board in a phone window, a larger phone window and a landscape desktop
// window, where the portrait layout shows centred between bars.
TEST(GameScreenshot, TheLayoutFitsPortraitAndLandscapeWindows) {
    const struct {
        int width;
        int height;
    } windows[] = {{540, 960}, {720, 1280}, {1280, 720}};
    for (const auto& window : windows) {
        const std::string name = "game-" + std::to_string(window.width) + "x" + std::to_string(window.height) + ".png";
        SCOPED_TRACE(name);
        {
            GameSceneWorld world({}, 7, STONEWAKE_CONTENT_DIR, {window.width, window.height});
            Engine::RenderSystem& render = Engine::RenderSystem::Install(world.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
            world.SkipStartAnimation();
            Paint({
                "........",
                "........",
                "......Y.",
                "B....YY.",
                "BBC..YOO",
                "RBGGG.OO",
                "RRGBB.PP",
                "RRYYY.CC",
            });
            Score::Add(640);
            world.player.StepSeconds(0.5);
            SaveShot(render, name);
        }
    }
}

}  // namespace
}  // namespace Stonewake::Testing
