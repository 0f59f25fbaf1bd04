#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "tests/scenes/MenuMapWorld.h"
#include "tests/scenes/ScreenshotFile.h"

namespace Stonewake::Testing {
namespace {

// The adventure page over the map's first chunk: levels 1 to 3 passed, 4 the current one, the
// rest locked. The map is dragged down a little, so the current level shows below the page's
// buttons.
TEST(MapScreenshot, DoneCurrentAndLockedNodes) {
    MenuMapWorld world;
    Engine::RenderSystem& render = Engine::RenderSystem::Install(world.player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    world.Open(3);
    Engine::Vector2 pointer = world.FreePoint();
    world.player.PointerDown(pointer);
    world.player.StepFrames(1);
    world.DragBy(pointer, -12.0f, 10);
    world.player.PointerUp(pointer);
    world.player.StepSeconds(0.5);
    SaveShot(render, "menu-map.png");
}

}  // namespace
}  // namespace Stonewake::Testing
