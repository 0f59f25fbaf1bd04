#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/art/StockSprites.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "engine/sdl/SdlOffscreenRenderer.h"
#include "tests/engine/RenderTestWorld.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Object;

Engine::SpriteRenderer& Square(const char* name, Engine::Vector3 position, float size, Color color, int order) {
    Object& object = Object::Create(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSprite(Engine::StockSprites::White());
    renderer.SetSize({size, size});
    renderer.SetColor(color);
    renderer.sortingOrder = order;
    return renderer;
}

// Close enough for the software renderer's rounding.
void ExpectPixel(Color32 actual, Color32 expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 3) << where;
    EXPECT_NEAR(actual.g, expected.g, 3) << where;
    EXPECT_NEAR(actual.b, expected.b, 3) << where;
}

// The test scene: a blue background, a red square under a half-transparent green one, white
// text at the top and a yellow UI bar along the bottom.
struct ScreenshotScene {
    ScreenshotScene() {
        world.camera->backgroundColor = Color{0, 0, 1, 1};
        Square("Red", {-1, 0, 0}, 2, Color{1, 0, 0, 1}, 0);
        Square("Green", {0, 0, 0}, 2, Color{0, 1, 0, 0.5f}, 1);
        Object& label = Object::Create("Label");
        label.GetTransform().SetPosition({0, 3.5f, 0});
        auto& text = label.AddComponent<Engine::TextMesh>();
        text.SetText("STONEWAKE");
        text.characterSize = 1.0f;
        bar = Engine::OverlayPasses::Add(0, [](Engine::DrawList& list) { list.AddFilledRect({0, 0, 540, 40}, Color{1, 1, 0, 1}); });
    }

    RenderTestWorld world;
    Engine::CallbackHandle bar;
};

TEST(Screenshot, OffscreenFrameShowsWhatWasDrawnWhereItWasDrawn) {
    ScreenshotScene scene;
    Engine::SdlOffscreenRenderer offscreen({540, 960});
    scene.world.Build();
    offscreen.Draw({scene.world.clearColor, scene.world.list});

    ExpectPixel(offscreen.ReadPixel(500, 900), {0, 0, 255, 255}, "background");
    ExpectPixel(offscreen.ReadPixel(270 - 150, 480), {255, 0, 0, 255}, "red only");
    ExpectPixel(offscreen.ReadPixel(270 - 48, 480), {128, 128, 0, 255}, "green blended over red");
    ExpectPixel(offscreen.ReadPixel(270 + 48, 480), {0, 128, 128, 255}, "green blended over the background");
    ExpectPixel(offscreen.ReadPixel(270, 10), {255, 255, 0, 255}, "the overlay comes last");
    ExpectPixel(offscreen.ReadPixel(270, 50), {0, 0, 255, 255}, "above the overlay bar");

    int textPixels = 0;
    for (int x = 0; x < 540; ++x) {
        const Color32 p = offscreen.ReadPixel(x, 480 + 336);
        textPixels += p.r > 200 && p.g > 200 && p.b > 200;
    }
    EXPECT_GT(textPixels, 20) << "white glyphs across the text's middle line";
}

TEST(Screenshot, ATextureChangedAndAppliedIsUploadedAgain) {
    Engine::SdlOffscreenRenderer offscreen({4, 4});
    auto texture = Engine::Texture::Create(1, 1, Color{1, 0, 0, 1});
    texture->SetFilterMode(Engine::FilterMode::Point);
    Engine::DrawList list;
    list.AddRect(texture.get(), {0, 0, 1, 1}, {0, 0, 4, 4}, Color::White());
    offscreen.Draw({Color::Black(), list});
    ExpectPixel(offscreen.ReadPixel(1, 1), {255, 0, 0, 255}, "first upload");

    texture->SetPixel(0, 0, Color{0, 1, 0, 1});
    offscreen.Draw({Color::Black(), list});
    ExpectPixel(offscreen.ReadPixel(1, 1), {255, 0, 0, 255}, "not applied: the cached copy is drawn");
    texture->Apply();
    offscreen.Draw({Color::Black(), list});
    ExpectPixel(offscreen.ReadPixel(1, 1), {0, 255, 0, 255}, "applied: uploaded again");
}

TEST(Screenshot, TheLastFrameIsWrittenAsAPngFileWithoutAnyDisplay) {
    ScreenshotScene scene;
    scene.world.player.StepFrames(2);
    const auto path = TestDataFolder() / "shot.png";
    ASSERT_TRUE(scene.world.renderSystem.SaveLastFrame(path));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    // PNG rows run top down: screen y 480 is row 479.
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + (959 - y) * rgba->pitch + x * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    ExpectPixel(at(270 - 150, 480), {255, 0, 0, 255}, "red square");
    ExpectPixel(at(500, 900), {0, 0, 255, 255}, "background");
    SDL_FreeSurface(rgba);

    EXPECT_FALSE(scene.world.renderSystem.SaveLastFrame(TestDataFolder() / "missing" / "folder" / "shot.png"));
}

}  // namespace
}  // namespace Stonewake::Testing
