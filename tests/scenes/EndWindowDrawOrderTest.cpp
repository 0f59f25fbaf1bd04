#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/turn/LevelController.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuRoadWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;

bool IsUnder(const Engine::Object& object, const char* ancestorName) {
    for (const Engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (at->GetObject().Name() == ancestorName) return true;
    }
    return false;
}

// Every graphic the frame draws, first drawn first.
std::vector<Engine::Graphic*> DrawnGraphics() {
    std::vector<Engine::Graphic*> drawn;
    std::vector<Engine::CanvasGraphic> graphics;
    for (Engine::Canvas* canvas : Engine::UiSystem::Current().DrawingOrder()) {
        Engine::CanvasWalker::Collect(*canvas, graphics);
        for (const Engine::CanvasGraphic& entry : graphics) drawn.push_back(entry.graphic);
    }
    return drawn;
}

// The battle's HUD is built after the completion page on the same canvas; the window's dim must
// still cover it.
TEST(EndWindowDrawOrder, TheWindowAndItsDimCoverTheBattleHud) {
    MenuRoadWorld world;
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Menu") && UIController::Pages().size() >= 2; }));
    MenuController::OnAdventureLevelClicked(0);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Game"); }));
    world.SkipStartAnimation();
    LevelController::OnGameFailed();
    ASSERT_TRUE(world.StepUntil([] { return UIController::IsDisplayed<UIComplete>(); }));
    world.player.StepSeconds(0.6);

    const std::vector<Engine::Graphic*> drawn = DrawnGraphics();
    const Engine::Object& dim = *UIController::GetPage<UIComplete>()->backgroundFadeObject;
    const auto dimAt = std::find_if(drawn.begin(), drawn.end(), [&dim](const Engine::Graphic* g) { return &g->GetObject() == &dim; });
    ASSERT_NE(dimAt, drawn.end());
    int hudGraphics = 0;
    for (auto at = drawn.begin(); at != drawn.end(); ++at) {
        if (!IsUnder((*at)->GetObject(), "Battle HUD")) continue;
        ++hudGraphics;
        EXPECT_LT(at, dimAt) << (*at)->GetObject().Name() << " of the battle HUD is drawn over the window's dim";
    }
    EXPECT_GT(hudGraphics, 0);
}

}  // namespace
}  // namespace Stonewake::Testing
