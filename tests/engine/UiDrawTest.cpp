#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/ImageFill.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/UiTestScene.h"

namespace {

using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Object;
using Engine::Rect;
using Engine::Vector2;
using Stonewake::Testing::UiTestScene;

DrawList DrawFrame() {
    DrawList list;
    Engine::OverlayPasses::RunAll(list);
    return list;
}

Rect Bounds(const DrawCommand& command) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2& c : command.corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(UiDraw, CanvasesDrawInSortingOrderWithTheirGroupsAlpha) {
    UiTestScene scene;
    Object& top = scene.MakeCanvas("Top", 3).GetObject();
    UiTestScene::MakeImage("top image", top, {0, 0}, {10, 10}).SetColor({1, 0, 0, 1});
    Object& bottom = scene.MakeCanvas("Bottom", 0).GetObject();
    Object& panel = UiTestScene::MakeRect("panel", bottom, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject();
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Engine::Image& faded = UiTestScene::MakeImage("faded", panel, {0, 0}, {20, 20});
    faded.GetObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    faded.SetColor({0, 1, 0, 0.8f});
    UiTestScene::MakeImage("hidden", panel, {0, 0}, {20, 20}).GetObject().SetActive(false);

    const DrawList list = DrawFrame();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Commands()[0].color.g, 1.0f);
    EXPECT_NEAR(list.Commands()[0].color.a, 0.2f, 1e-6f) << "0.8 x 0.5 x 0.5";
    EXPECT_EQ(list.Commands()[1].color.r, 1.0f);
    EXPECT_EQ(Bounds(list.Commands()[1]), (Rect{265, 475, 10, 10}));
}

TEST(UiDraw, ImageTypesShapeTheirQuads) {
    UiTestScene scene;
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    auto texture = Engine::Texture::Create(40, 20, Engine::Color::White());
    auto wide = Engine::Sprite::FromTexture(texture, 100.0f, {5, 5, 5, 5});

    Engine::Image& simple = UiTestScene::MakeImage("simple", canvas, {0, 0}, {100, 100});
    simple.SetSprite(wide);
    simple.SetPreserveAspect(true);
    DrawList list = DrawFrame();
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(Bounds(list.Commands()[0]), (Rect{220, 455, 100, 50})) << "2:1 sprite fitted in a square, centred by the pivot";

    simple.SetType(Engine::ImageType::Sliced);
    list = DrawFrame();
    EXPECT_EQ(list.Size(), 9u);
    EXPECT_EQ(Bounds(list.Commands()[0]), (Rect{220, 430, 5, 5})) << "corners keep the border size";

    simple.SetType(Engine::ImageType::Filled);
    simple.SetFillMethod(Engine::FillMethod::Horizontal);
    simple.SetFillOrigin(Engine::FillOrigin::Right);
    simple.SetFillAmount(0.25f);
    list = DrawFrame();
    ASSERT_EQ(list.Size(), 1u);
    ASSERT_EQ(list.Commands()[0].kind, DrawCommand::Kind::Triangles);
    float minX = 1e30f;
    float minU = 1e30f;
    for (uint32_t i = 0; i < list.Commands()[0].vertexCount; ++i) {
        const auto& vertex = list.Vertices()[list.Commands()[0].firstVertex + i];
        minX = std::min(minX, vertex.position.x);
        minU = std::min(minU, vertex.uv.x);
    }
    EXPECT_FLOAT_EQ(minX, 295.0f);
    EXPECT_FLOAT_EQ(minU, 0.75f);
    simple.SetFillAmount(0.0f);
    EXPECT_TRUE(DrawFrame().Empty());
}

TEST(UiDraw, RadialFillSweepsLikeAClockHand) {
    auto area = [](const std::vector<Vector2>& t) {
        float sum = 0.0f;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            sum += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) * 0.5f;
        }
        return sum;
    };
    auto covers = [](const std::vector<Vector2>& t, Vector2 p) {
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            auto side = [&](Vector2 a, Vector2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
            const float d0 = side(t[i], t[i + 1]), d1 = side(t[i + 1], t[i + 2]), d2 = side(t[i + 2], t[i]);
            if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
        }
        return false;
    };
    using Engine::FillMethod;
    const auto quarter = Engine::ImageFill::Triangles(FillMethod::Radial360, Engine::FillOrigin::RadialTop, 0.25f, true);
    EXPECT_NEAR(area(quarter), 0.25f, 1e-5f);
    EXPECT_TRUE(covers(quarter, {0.75f, 0.75f}));
    EXPECT_FALSE(covers(quarter, {0.25f, 0.75f}));
    const auto counter = Engine::ImageFill::Triangles(FillMethod::Radial360, Engine::FillOrigin::RadialTop, 0.25f, false);
    EXPECT_TRUE(covers(counter, {0.25f, 0.75f}));
    const auto most = Engine::ImageFill::Triangles(FillMethod::Radial360, Engine::FillOrigin::RadialBottom, 0.875f, true);
    EXPECT_NEAR(area(most), 0.875f, 1e-5f);
    EXPECT_FALSE(covers(most, {0.6f, 0.1f}));
    EXPECT_NEAR(area(Engine::ImageFill::Triangles(FillMethod::Radial360, 0, 1.0f, true)), 1.0f, 1e-6f);
}

TEST(UiDraw, RawImageScrollsAWrappingTexture) {
    UiTestScene scene;
    Object& canvas = scene.MakeCanvas("Canvas").GetObject();
    auto texture = Engine::Texture::Create(8, 8, Engine::Color::White());
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    auto& raw = UiTestScene::MakeRect("backdrop", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).GetObject().AddComponent<Engine::RawImage>();
    raw.SetTexture(texture);
    raw.SetUvRect({0.5f, 0, 1, 1});
    const DrawList list = DrawFrame();
    ASSERT_EQ(list.Size(), 2u) << "cut where the uv crosses 1";
    EXPECT_NEAR(Bounds(list.Commands()[0]).width + Bounds(list.Commands()[1]).width, 540.0f, 1e-3f);
}

TEST(UiDraw, TextIsRasterisedAtTheCanvasScaleAndAlignedInItsRectangle) {
    UiTestScene scene(1080, 1920);
    Object& canvas = scene.MakeCanvas("Canvas", 0, {540, 960}).GetObject();  // scale 2
    auto& label = UiTestScene::MakeRect("label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100})
                      .GetObject()
                      .AddComponent<Engine::Text>();
    if (label.GetFont() == nullptr && Engine::Font::Default() == nullptr) GTEST_SKIP() << "no font on this machine";
    label.SetText("Moves");
    label.SetFontSize(20);
    label.SetAlignment(Engine::TextAnchor::MiddleRight);
    const float width = label.PreferredWidth();
    EXPECT_GT(width, 20.0f);
    label.SetText("<color=#FF0000>Moves</color>");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width) << "colour tags take no room";

    const DrawList list = DrawFrame();
    ASSERT_EQ(list.Size(), 1u);
    const DrawCommand& quad = list.Commands()[0];
    ASSERT_NE(quad.texture, nullptr);
    const Rect drawn = Bounds(quad);
    EXPECT_FLOAT_EQ(drawn.width, static_cast<float>(quad.texture->Width())) << "one texel per screen pixel";
    EXPECT_NEAR(drawn.x + drawn.width, 540.0f + 300.0f, 1e-3f) << "right edge of the 600 px wide rectangle";
    EXPECT_NEAR(drawn.y + drawn.height * 0.5f, 960.0f, 1.0f);
    EXPECT_NEAR(drawn.width, width * 2.0f, 4.0f);

    label.SetText("a rather long line that cannot fit in the label at all");
    const float oneLine = label.PreferredHeight();
    label.SetHorizontalOverflow(Engine::TextOverflow::Overflow);
    EXPECT_LT(label.PreferredHeight(), oneLine) << "wrapping at the width adds lines";
}

}  // namespace
