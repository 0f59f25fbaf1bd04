#include <gtest/gtest.h>

#include "engine/screen/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/UIGame.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

// A phone-shaped window resized to a landscape one while the game shows: the canvas switches to
// matching the height, and the HUD keeps to the centred portrait column instead of spreading
// over the whole width.
TEST(WindowFit, AResizedWindowKeepsThePortraitLayoutCentred) {
    {
        GameSceneWorld world({}, 7, STONEWAKE_CONTENT_DIR, {540, 960});
        world.SkipStartAnimation();
        Engine::CanvasScaler& scaler = *UIController::CanvasScaler();
        Engine::RectTransform& area = *UIController::GetPage<UIGame>()->safeAreaRectTransform;
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
        EXPECT_NEAR(area.ScreenRect().width, 540.0f, 1.0f);

        Engine::Screen::SetSize(1280, 720);
        world.player.StepFrames(2);
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
        const Engine::Rect column = area.ScreenRect();
        EXPECT_NEAR(column.width, 720.0f * 9.0f / 16.0f, 1.0f);
        EXPECT_NEAR(column.x, (1280.0f - column.width) / 2.0f, 1.0f);
        EXPECT_NEAR(column.height, 720.0f, 1.0f);
    }
}

}  // namespace
}  // namespace Stonewake::Testing
