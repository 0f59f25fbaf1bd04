#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "scenes/game/GameArt.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {
namespace {

// A row's highlight is the outline sprite turned a quarter: drawn offscreen it must still be an
// outline (bright rim, faint middle), turned with its texture.
TEST(TurnedSpriteRender, AQuarterTurnedSlicedOutlineKeepsItsRimAndItsHollowMiddle) {
    HeadlessPlayer player;
    player.Boot();
    Engine::RenderSystem& render = Engine::RenderSystem::Install(player.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    Engine::Camera& camera = Engine::Object::Create("Camera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.backgroundColor = Engine::Color::Black();
    for (float turn : {-90.0f, 90.0f}) {
        Engine::Object& outline = Engine::Object::Create("Outline");
        outline.GetTransform().SetLocalRotation(turn);
        Engine::SpriteRenderer& sprite = outline.AddComponent<Engine::SpriteRenderer>();
        sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        sprite.SetSprite(Scenes::GameArt::Get().lineOutline);
        sprite.SetSize({1.0f, 6.0f});
        player.StepFrames(1);

        Engine::DrawList frame;
        const Engine::Color clear = render.BuildFrame(frame);
        Engine::SdlOffscreenRenderer offscreen({Engine::Screen::Width(), Engine::Screen::Height()});
        offscreen.Draw({clear, frame});
        const Engine::Vector2 centre = camera.WorldToScreenPoint({0, 0, 0}).XY();
        const float unit = camera.PixelsPerUnit();
        auto brightness = [&](float worldX, float worldY) {
            const Engine::Color32 pixel = offscreen.ReadPixel(static_cast<int>(centre.x + worldX * unit), static_cast<int>(centre.y + worldY * unit));
            return (pixel.r + pixel.g + pixel.b) / 3;
        };
        // Turned, the sprite runs along x: its long rims lie a third of a unit above and below the middle.
        EXPECT_LT(brightness(0.0f, 0.0f), 60) << turn << ": the middle is hollow";
        EXPECT_LT(brightness(1.5f, 0.0f), 60) << turn;
        EXPECT_GT(brightness(0.0f, 0.33f), 150) << turn << ": the upper rim";
        EXPECT_GT(brightness(1.5f, -0.33f), 150) << turn << ": the lower rim";
        EXPECT_LT(brightness(0.0f, 0.7f), 30) << turn << ": nothing beyond the rim";
        Engine::Object::Destroy(&outline);
        player.StepFrames(1);
    }
}

}  // namespace
}  // namespace Stonewake::Testing
