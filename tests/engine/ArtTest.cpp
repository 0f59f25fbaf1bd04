#include <gtest/gtest.h>

#include "engine/art/Painter.h"
#include "engine/art/StockSprites.h"

namespace Stonewake::Testing {
namespace {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Rect;
using Engine::Shape;
using Engine::Texture;
using Engine::Vector2;

uint8_t AlphaAt(const Texture& t, int x, int y) { return t.GetPixel32(x, y).a; }

TEST(Art, ShapesCoverTheirInsideAndAntiAliasTheirEdges) {
    struct Case {
        const char* name;
        Shape shape;
        std::vector<Vector2> inside;
        std::vector<Vector2> outside;
    };
    const Case cases[] = {
        {"circle", Shape::Circle({32, 32}, 20), {{32, 32}, {32, 50}}, {{32, 54}, {2, 2}, {47, 47}}},
        {"rounded rect", Shape::RoundedRect({8, 8, 48, 48}, 12), {{32, 32}, {9, 32}, {32, 55}}, {{8, 8}, {55, 55}, {4, 32}}},
        {"diamond", Shape::Diamond({8, 8, 48, 48}), {{32, 32}, {32, 54}, {10, 32}}, {{10, 10}, {54, 54}}},
        {"star", Shape::Star({32, 32}, 28, 12), {{32, 32}, {32, 52}}, {{32, 6}, {56, 56}, {8, 56}}},
        {"heart", Shape::Heart({8, 8, 48, 48}), {{32, 32}, {20, 48}, {44, 48}, {32, 16}}, {{32, 54}, {9, 9}, {55, 9}}},
        {"triangle", Shape::Triangle({8, 8}, {56, 8}, {32, 56}), {{32, 20}, {32, 50}}, {{10, 50}, {54, 50}}},
    };
    for (const Case& c : cases) {
        Texture texture(64, 64);
        Painter(texture).Fill(c.shape, Color{1, 0, 0, 1});
        auto alpha = [&](Vector2 p) { return AlphaAt(texture, static_cast<int>(p.x), static_cast<int>(p.y)); };
        for (Vector2 p : c.inside) EXPECT_EQ(alpha(p), 255) << c.name << " " << p.x << "," << p.y;
        for (Vector2 p : c.outside) EXPECT_EQ(alpha(p), 0) << c.name << " " << p.x << "," << p.y;
        int partial = 0;
        for (const auto& pixel : texture.Pixels()) partial += pixel.a > 0 && pixel.a < 255;
        EXPECT_GT(partial, 10) << c.name << " has soft edges";
    }
}

TEST(Art, CircleEdgeCoverageFollowsTheDistanceOfThePixelCentre) {
    Texture texture(8, 1);
    // Pixel centres at x + 0.5: the edge at x = 4 leaves pixel 3 covered, pixel 4 empty,
    // and an edge through a centre gives half coverage.
    Painter(texture).Fill(Shape::Rectangle({0, -10, 4, 20}), Color::White());
    EXPECT_EQ(AlphaAt(texture, 3, 0), 255);
    EXPECT_EQ(AlphaAt(texture, 4, 0), 0);
    Texture half(8, 1);
    Painter(half).Fill(Shape::Rectangle({0, -10, 4.5f, 20}), Color::White());
    EXPECT_EQ(AlphaAt(half, 4, 0), 128);
}

TEST(Art, GradientsPatternsShadowsAndBevelsPaintWhereTheyShould) {
    Texture texture(64, 64);
    Painter painter(texture);
    painter.Fill(Shape::Rectangle({0, 0, 64, 64}), Paint::Linear({0, 0}, {64, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    EXPECT_GT(texture.GetPixel32(1, 30).r, 245);
    EXPECT_GT(texture.GetPixel32(62, 30).b, 245);
    EXPECT_NEAR(texture.GetPixel32(32, 30).r, 127, 3);

    Texture radial(64, 64);
    Painter(radial).Fill(Shape::Rectangle({0, 0, 64, 64}), Paint::Radial({32, 32}, 32, Color::White(), Color::Black()));
    EXPECT_GT(radial.GetPixel32(32, 32).g, 245);
    EXPECT_LT(radial.GetPixel32(1, 1).g, 10);

    Texture stripes(64, 64);
    Painter(stripes).Pattern(Shape::Rectangle({0, 0, 64, 64}), Shape::Stripes(4, 4, 0), Color::White());
    EXPECT_EQ(AlphaAt(stripes, 1, 10), 255);
    EXPECT_EQ(AlphaAt(stripes, 5, 10), 0);
    EXPECT_EQ(AlphaAt(stripes, 9, 50), 255);

    Texture dots(64, 64);
    Painter(dots).Pattern(Shape::Rectangle({0, 0, 64, 64}), Shape::Dots(16, 3, {8, 8}), Color::White());
    EXPECT_EQ(AlphaAt(dots, 8, 8), 255);
    EXPECT_EQ(AlphaAt(dots, 16, 8), 0);
    EXPECT_EQ(AlphaAt(dots, 16, 24), 255) << "every other row is shifted by half";

    Texture shadow(64, 64);
    Painter(shadow).SoftShadow(Shape::Rectangle({16, 16, 32, 32}), 6, Color::Black(), {0, 0});
    EXPECT_GT(AlphaAt(shadow, 32, 32), 250);
    EXPECT_GT(AlphaAt(shadow, 14, 32), AlphaAt(shadow, 18 - 8, 32));
    EXPECT_GT(AlphaAt(shadow, 12, 32), 0);
    EXPECT_EQ(AlphaAt(shadow, 2, 32), 0);

    Texture bevel(64, 64, Color{0.5f, 0.5f, 0.5f, 1});
    Painter(bevel).Bevel(Shape::RoundedRect({8, 8, 48, 48}, 8), 6, Color::White(), Color::Black());
    EXPECT_GT(bevel.GetPixel32(9, 45).r, 160) << "upper-left rim lit";
    EXPECT_LT(bevel.GetPixel32(54, 18).r, 100) << "lower-right rim shaded";
    EXPECT_EQ(bevel.GetPixel32(32, 32).r, 128) << "the face is untouched";

    Texture ring(64, 64);
    Painter(ring).Outline(Shape::Circle({32, 32}, 20), 3, Color::White());
    EXPECT_EQ(AlphaAt(ring, 32, 32), 0);
    EXPECT_EQ(AlphaAt(ring, 32, 50), 255);
}

TEST(Art, PaintingIsDeterministic) {
    auto paint = [] {
        Texture texture(48, 48);
        Painter painter(texture);
        painter.SoftShadow(Shape::RoundedRect({6, 6, 36, 36}, 8), 4, Color{0, 0, 0, 0.5f});
        const Paint face = Paint::Linear({0, 8}, {0, 42}, Color{0.8f, 0.1f, 0.1f, 1}, Color{1, 0.4f, 0.3f, 1});
        painter.Fill(Shape::RoundedRect({6, 8, 36, 34}, 8), face);
        painter.Bevel(Shape::RoundedRect({6, 8, 36, 34}, 8), 3, Color{1, 1, 1, 0.6f}, Color{0, 0, 0, 0.4f});
        painter.Pattern(Shape::Heart({14, 14, 20, 20}), Shape::Stripes(2, 2), Color{1, 1, 1, 0.8f});
        return texture.Pixels();
    };
    EXPECT_EQ(paint(), paint());
}

TEST(Art, StockSpritesAreSharedAndSoft) {
    const auto& dot = Engine::StockSprites::SoftDot();
    EXPECT_EQ(dot, Engine::StockSprites::SoftDot());
    const Texture& texture = *dot->GetTexture();
    EXPECT_GT(AlphaAt(texture, 32, 32), 240);
    EXPECT_EQ(AlphaAt(texture, 0, 0), 0);
    EXPECT_EQ(Engine::StockSprites::White()->GetTexture()->GetPixel32(1, 1), (Engine::Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Stonewake::Testing
