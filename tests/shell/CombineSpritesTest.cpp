#include <gtest/gtest.h>

#include "engine/render/SpriteUtils.h"
#include "engine/render/Texture.h"
#include "puzzle/levels/CollectableData.h"

namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::Texture;

std::shared_ptr<Sprite> Plain(int width, int height, Color color) { return Sprite::FromTexture(Texture::Create(width, height, color), 10.0f); }

// An icon larger than its tile keeps to the tile: the result has the tile's size and shows the
// part of the icon over it, centred by integer halves of the size differences.
TEST(CombineSprites, AnIconLargerThanItsBackgroundIsClippedToIt) {
    auto background = Plain(4, 4, Color(0, 0, 1, 1));
    auto icon = Texture::Create(9, 7, Color(1, 0, 0, 1));
    // The offsets are (4 - 9) / 2 = -2 and (4 - 7) / 2 = -1, so the icon's pixel (4, 3) lands on (2, 2).
    icon->SetPixel(4, 3, Color(0, 1, 0, 1));
    icon->Apply();
    auto combined = Engine::SpriteUtils::CombineSprites(background, Sprite::FromTexture(icon, 10.0f));
    ASSERT_NE(combined, nullptr);
    const Texture& pixels = *combined->GetTexture();
    ASSERT_EQ(pixels.Width(), 4);
    ASSERT_EQ(pixels.Height(), 4);
    EXPECT_EQ(pixels.Pixels().size(), 16u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Color expected = x == 2 && y == 2 ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
            EXPECT_EQ(pixels.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(CombineSprites, AHalfTransparentIconBlendsEveryChannelTowardsItself) {
    auto background = Plain(6, 6, Color(0, 0, 1, 0.5f));
    auto combined = Engine::SpriteUtils::CombineSprites(background, Plain(2, 2, Color(1, 0, 0, 0.5f)));
    const Color middle = combined->GetTexture()->GetPixel(2, 2);
    EXPECT_NEAR(middle.r, 0.5f, 0.01f);
    EXPECT_NEAR(middle.b, 0.5f, 0.01f);
    EXPECT_NEAR(middle.a, 0.5f, 0.01f);
    const Color corner = combined->GetTexture()->GetPixel(0, 0);
    EXPECT_EQ(corner.r, 0.0f) << "outside the icon the background is untouched";
    EXPECT_NEAR(corner.a, 0.5f, 0.01f);
    EXPECT_EQ(combined->Pivot(), (Engine::Vector2{0.5f, 0.5f}));
}

TEST(CombineSprites, ACollectableWithAnIconLargerThanItsTileGetsATileSizedBlock) {
    Velmora::BlockGame::CollectableData gem("gem", Plain(40, 40, Color(1, 1, 0, 1)));
    gem.GenerateCombinedSprite(Plain(16, 16, Color(0.3f, 0.2f, 0.5f, 1)));
    ASSERT_NE(gem.CombinedSprite(), nullptr);
    EXPECT_EQ(gem.CombinedSprite()->GetTexture()->Width(), 16);
    EXPECT_EQ(gem.CombinedSprite()->GetTexture()->Height(), 16);
    EXPECT_EQ(gem.CombinedSprite()->GetTexture()->GetPixel(8, 8), Color(1, 1, 0, 1));
}

}  // namespace
