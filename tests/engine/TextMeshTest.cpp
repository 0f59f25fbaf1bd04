#include <gtest/gtest.h>

#include "engine/render/text/TextMesh.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

TEST(TextMesh, DrawsItsTextOneCharacterSizeHighAroundItsAnchor) {
    RenderTestWorld world;
    Engine::Object& object = Engine::Object::Create("Damage");
    object.GetTransform().SetPosition({1, 1, 0});
    auto& text = object.AddComponent<Engine::TextMesh>();
    EXPECT_TRUE(world.Build().Empty()) << "no text, nothing drawn";

    text.SetText("12");
    text.SetFontSize(40);
    text.characterSize = 0.5f;
    text.SetColor({1, 0, 0, 0.25f});
    const Engine::Vector2 size = text.LocalSize();
    ASSERT_GT(size.x, 0.0f);
    const auto font = Engine::Font::Default();
    Engine::TextSettings settings;
    settings.pixelSize = 40;
    EXPECT_NEAR(size.y, std::ceil(font->Measure("12", settings).y) * 0.5f / 40.0f, 1e-4f);

    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 1u);
    const auto& quad = list.Commands()[0];
    EXPECT_NEAR((quad.corners[0].x + quad.corners[2].x) * 0.5f, 270 + 96, 1e-2f) << "centred on the object";
    EXPECT_NEAR(quad.corners[2].y - quad.corners[0].y, size.y * 96, 1e-2f);
    EXPECT_FLOAT_EQ(quad.color.a, 0.25f) << "alpha is applied when drawing";
    EXPECT_FLOAT_EQ(quad.color.r, 1.0f) << "the colour itself is in the glyphs";

    const Engine::Texture* before = quad.texture;
    text.SetColor({1, 0, 0, 0.75f});
    EXPECT_EQ(world.Build().Commands()[0].texture, before) << "fading reuses the texture";
    text.anchor = Engine::TextAnchor::LowerLeft;
    const auto& anchored = world.Build();
    EXPECT_NEAR(anchored.Commands()[0].corners[0].x, 270 + 96, 1e-2f);
    EXPECT_NEAR(anchored.Commands()[0].corners[0].y, 480 + 96, 1e-2f);
}

}  // namespace
}  // namespace Stonewake::Testing
