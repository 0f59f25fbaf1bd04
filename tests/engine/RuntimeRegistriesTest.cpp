/*
 * Runs two headless players one after the other in the same process and checks that the second
 * finds defaults where the first changed something. The inner scope destroys the first player
 * before the second is made, and the same static calls on Camera, Layers, Screen and Font then
 * have to answer for the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/events/CallbackHandle.h"
#include "engine/log/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/Font.h"
#include "engine/screen/Screen.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {
namespace {

using Engine::Object;

// What one runtime sets up (a camera, a sprite, a named layer, a screen size, a font setting and
// its render system) must not leak into the next one: each starts from the defaults.
TEST(RuntimeRegistries, ARuntimeSeesNothingOfTheOneBeforeIt) {
    // Held outside the scope, so the sprite itself outlives the first runtime.
    const auto sprite = Engine::Sprite::FromTexture(Engine::Texture::Create(8, 8));
    {
        HeadlessPlayer first;
        first.Boot();
        Engine::RenderSystem& render = Engine::RenderSystem::Install(first.Runtime(), std::make_shared<Engine::NullRenderDevice>());
        // A second install hands back the existing render system, compared here by address.
        EXPECT_EQ(&Engine::RenderSystem::Install(first.Runtime(), nullptr), &render) << "one render system per runtime";
        Object& cameraObject = Object::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Engine::Camera>();
        Object::Create("Sprite").AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);
        Engine::Layers::Define(9, "Enemies");
        Engine::Screen::SetSize(1080, 1080);
        Engine::CallbackHandle quiet = Engine::Log::AddListener([](Engine::LogLevel, const std::string&) {});
        Engine::Font::SetDefaultFontPath("/nonexistent/font.ttf");
        // The path leads to no font, and Default returns null instead of falling back to another
        // one.
        EXPECT_EQ(Engine::Font::Default(), nullptr);
        first.StepFrames(1);
        // Proves that the first runtime really had something to leave behind; otherwise the checks
        // on the second could pass without meaning anything.
        EXPECT_EQ(Engine::Camera::AllCameras().size(), 1u);
        EXPECT_EQ(Engine::RendererRegistry::Current().Listed().size(), 1u);
        EXPECT_EQ(render.LastFrame().Size(), 1u);
    }

    HeadlessPlayer second;
    second.Boot();
    EXPECT_EQ(second.Runtime().FindService<Engine::RenderSystem>(), nullptr);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    EXPECT_TRUE(Engine::Camera::AllCameras().empty());
    EXPECT_TRUE(Engine::RendererRegistry::Current().Listed().empty());
    EXPECT_EQ(Engine::Layers::NameToLayer("Enemies"), -1);
    // Built-in layer names must still be there after the custom one is gone.
    EXPECT_EQ(Engine::Layers::LayerToName(5), "UI");
    EXPECT_EQ(Engine::Screen::Info(), Engine::ScreenInfo{});
    // Stops here on null, because the next line dereferences the font.
    ASSERT_TRUE(Engine::Font::Default());
    EXPECT_EQ(Engine::Font::Default()->RegularPath(), Engine::Font::DebianRegularPath);

    Engine::RenderSystem& render = Engine::RenderSystem::Install(second.Runtime(), std::make_shared<Engine::NullRenderDevice>());
    second.StepFrames(1);
    // A camera and sprite left over from the first runtime would show up here as one command.
    EXPECT_TRUE(render.LastFrame().Empty());
}

}  // namespace
}  // namespace Stonewake::Testing
