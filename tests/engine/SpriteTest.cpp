#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/NineSlice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteUtils.h"
#include "tests/engine/RenderTestWorld.h"

namespace Stonewake::Testing {
namespace {

using Engine::Rect;
using Engine::Sprite;
using Engine::Texture;
using Engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Sprite, RefusesRectsOutsideItsTextureAndBadScales) {
    auto texture = Texture::Create(32, 16);
    EXPECT_THROW(Sprite(nullptr, Rect{0, 0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, Rect{16, 0, 17, 16}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, Rect{0, 0, 0, 16}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, Rect{0, 0, 32, 16}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);

    const Sprite half(texture, Rect{16, 0, 16, 8}, {0.5f, 0.5f}, 8.0f);
    EXPECT_EQ(half.UvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    ExpectNear(half.Size(), {2, 1});
}

TEST(Sprite, TexturePixelsStartAtTheLowerLeftAndVersionsCountApplies) {
    Texture texture(4, 2, Engine::Color::Black());
    const auto before = texture.Version();
    texture.SetPixel(0, 0, Engine::Color{1, 0, 0, 1});
    texture.SetPixel(9, 9, Engine::Color::White());
    EXPECT_EQ(texture.Version(), before) << "writes change only the CPU copy";
    texture.Apply();
    EXPECT_EQ(texture.Version(), before + 1);
    EXPECT_EQ(texture.GetPixel32(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(9, 9), Engine::Color32{}) << "out of range reads as clear";
    // Stored top row first: the lower-left pixel is in the last row.
    EXPECT_EQ(texture.Pixels()[4], (Engine::Color32{255, 0, 0, 255}));
    EXPECT_NE(Texture(1, 1).Id(), Texture(1, 1).Id());
}

TEST(NineSlice, KeepsCornersStretchesEdgesAndShrinksBordersThatDoNotFit) {
    auto texture = Texture::Create(30, 30);
    const Sprite sprite(texture, Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 10.0f, Engine::SpriteBorder{10, 5, 10, 5});

    const auto wide = Engine::NineSlice::Build(sprite, Rect{0, 0, 6, 2}, 0.1f);
    ASSERT_EQ(wide.count, 9);
    EXPECT_EQ(wide.pieces[0].destination, (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(wide.pieces[4].destination, (Rect{1, 0.5f, 4, 1}));
    EXPECT_EQ(wide.pieces[8].destination, (Rect{5, 1.5f, 1, 0.5f}));
    EXPECT_NEAR(wide.pieces[4].uv.x, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(wide.pieces[4].uv.width, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(wide.pieces[8].uv.y, 25.0f / 30.0f, 1e-6f);

    // 1 unit wide cannot hold two 1-unit borders: both shrink to half, the centre column vanishes.
    const auto narrow = Engine::NineSlice::Build(sprite, Rect{0, 0, 1, 2}, 0.1f);
    EXPECT_EQ(narrow.count, 6);
    EXPECT_EQ(narrow.pieces[0].destination, (Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(narrow.pieces[1].destination, (Rect{0.5f, 0, 0.5f, 0.5f}));
}

TEST(SpriteRenderer, PlacesTheSpriteAroundItsPivotThroughTheTransformAndCamera) {
    RenderTestWorld world;
    auto texture = Texture::Create(96, 48);
    Engine::Object& object = Engine::Object::Create("Sprite");
    object.GetTransform().SetPosition({1, 1, 0});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Sprite::Create(texture, Rect{0, 0, 96, 48}, {0, 0}, 96.0f));
    renderer.SetColor({1, 0, 0, 0.5f});

    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 1u);
    const Engine::DrawCommand& quad = list.Commands()[0];
    EXPECT_EQ(quad.texture, texture.get());
    EXPECT_EQ(quad.color, (Engine::Color{1, 0, 0, 0.5f}));
    ExpectNear(quad.corners[0], {366, 576});
    ExpectNear(quad.corners[2], {366 + 96, 576 + 48});

    renderer.flipX = true;
    object.GetTransform().SetLocalScale({2, 2, 1});
    const auto& flipped = world.Build();
    ExpectNear(flipped.Commands()[0].corners[0], {366, 576});
    // Flips mirror about the pivot.
    ExpectNear(flipped.Commands()[0].corners[2], {366 - 192, 576 + 96});
}

TEST(SpriteRenderer, SlicedModeFillsItsSizeWithNinePieces) {
    RenderTestWorld world;
    auto texture = Texture::Create(30, 30);
    auto& renderer = Engine::Object::Create("Panel").AddComponent<Engine::SpriteRenderer>();
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSprite(Sprite::Create(texture, Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 10.0f, Engine::SpriteBorder{10, 10, 10, 10}));
    renderer.SetSize({4, 3});

    const auto& list = world.Build();
    ASSERT_EQ(list.Size(), 9u);
    ExpectNear(list.Commands()[0].corners[0], {270 - 192, 480 - 144});
    ExpectNear(list.Commands()[0].corners[2], {270 - 96, 480 - 48});
    ExpectNear(list.Commands()[8].corners[2], {270 + 192, 480 + 144});
    EXPECT_EQ(renderer.LocalBounds(), (Rect{-2, -1.5f, 4, 3}));
}

TEST(SpriteUtils, CombineSpritesCentresTheForegroundAndBlendsEveryChannelByItsAlpha) {
    auto back = Texture::Create(5, 5, Engine::Color{0, 0, 1, 1});
    auto front = Texture::Create(2, 2, Engine::Color{1, 0, 0, 0.5f});
    front->SetPixel(1, 1, Engine::Color::Clear());
    auto combined = Engine::SpriteUtils::CombineSprites(Sprite::FromTexture(back, 50), Sprite::FromTexture(front, 10));
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->GetRect(), (Rect{0, 0, 5, 5}));
    EXPECT_FLOAT_EQ(combined->PixelsPerUnit(), 50.0f);
    const Texture& pixels = *combined->GetTexture();
    // Offset (5 - 2) / 2 = 1: the foreground covers (1..2, 1..2).
    EXPECT_EQ(pixels.GetPixel32(0, 0), (Engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixels.GetPixel32(1, 1), (Engine::Color32{128, 0, 127, 191})) << "alpha too moves by a: 1 + (0.5 - 1) * 0.5";
    EXPECT_EQ(pixels.GetPixel32(2, 2), (Engine::Color32{0, 0, 255, 255})) << "a clear pixel changes nothing";
    EXPECT_EQ(pixels.GetPixel32(3, 3), (Engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(Engine::SpriteUtils::CombineSprites(nullptr, Sprite::FromTexture(front)), nullptr);
}

}  // namespace
}  // namespace Stonewake::Testing
