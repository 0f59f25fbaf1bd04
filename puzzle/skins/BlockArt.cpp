#include "puzzle/skins/BlockArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/art/Paint.h"
#include "engine/art/Painter.h"
#include "engine/art/Shape.h"
#include "engine/render/Texture.h"

namespace Velmora::BlockGame {

namespace {

constexpr int BlockPixels = 64;
constexpr int BlockArtPixels = 96;
constexpr float PixelsPerUnit = 64.0f;
constexpr int IconPixels = 40;

Engine::Color Scaled(Engine::Color color, float factor) {
    auto channel = [factor](float value) { return value * factor > 1.0f ? 1.0f : value * factor; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

std::shared_ptr<Engine::Sprite> Finish(const std::shared_ptr<Engine::Texture>& texture, const std::string& name, Engine::SpriteBorder border) {
    texture->name = name;
    texture->Apply();
    auto sprite = Engine::Sprite::FromTexture(texture, PixelsPerUnit, border);
    sprite->name = name;
    return sprite;
}

// The colour's emblem, centred, about `radius` pixels from its centre to its edge.
// A regular polygon with its first corner straight up.
Engine::Shape RegularPolygon(Engine::Vector2 c, float radius, int corners) {
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = std::numbers::pi_v<float> / 2.0f + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    return Engine::Shape::Polygon(std::move(points));
}

Engine::Shape Emblem(ElementSpriteType type, Engine::Vector2 c, float radius) {
    const float r = radius;
    switch (type) {
        case ElementSpriteType::Red:
            return Engine::Shape::Triangle({c.x - r, c.y - r * 0.8f}, {c.x + r, c.y - r * 0.8f}, {c.x, c.y + r * 0.95f});
        case ElementSpriteType::Orange:
            return Engine::Shape::Circle(c, r).Subtract(Engine::Shape::Circle(c, r * 0.5f));
        case ElementSpriteType::Yellow:
            // A lightning bolt.
            return Engine::Shape::Polygon({{c.x + r * 0.25f, c.y + r * 1.05f},
                                           {c.x - r * 0.6f, c.y - r * 0.1f},
                                           {c.x - r * 0.02f, c.y - r * 0.1f},
                                           {c.x - r * 0.3f, c.y - r * 1.05f},
                                           {c.x + r * 0.62f, c.y + r * 0.2f},
                                           {c.x + r * 0.04f, c.y + r * 0.2f}});
        case ElementSpriteType::Green: {
            const float arm = r * 0.36f;
            return Engine::Shape::RoundedRect({c.x - arm, c.y - r, 2 * arm, 2 * r}, 2.0f)
                .Union(Engine::Shape::RoundedRect({c.x - r, c.y - arm, 2 * r, 2 * arm}, 2.0f));
        }
        case ElementSpriteType::Cyan:
            return Engine::Shape::Diamond({c.x - r * 0.8f, c.y - r, r * 1.6f, r * 2.0f});
        case ElementSpriteType::Blue:
            return RegularPolygon(c, r * 1.02f, 6);
        case ElementSpriteType::Purple:
            return Engine::Shape::Circle(c, r).Subtract(Engine::Shape::Circle({c.x + r * 0.45f, c.y + r * 0.3f}, r * 0.78f));
    }
    return Engine::Shape::Circle(c, r * 0.5f);
}

}  // namespace

std::shared_ptr<Engine::Sprite> BlockArt::Block(const std::string& name, ElementSpriteType type, Engine::Color color) {
    constexpr float S = static_cast<float>(BlockArtPixels);
    auto texture = Engine::Texture::Create(BlockArtPixels, BlockArtPixels);
    Engine::Painter painter(*texture);
    const Engine::Shape body = Engine::Shape::RoundedRect({3, 3, S - 6.0f, S - 6.0f}, 15.0f);
    painter.Fill(body, Engine::Paint::Linear({0, 0}, {0, S}, Scaled(color, 0.78f), Scaled(color, 1.14f)));
    // A soft gloss over the upper half, as if lit from above.
    const Engine::Shape gloss = Engine::Shape::RoundedRect({10, S * 0.5f, S - 20.0f, S * 0.4f}, 11.0f);
    painter.Fill(gloss, Engine::Paint::Linear({0, S * 0.5f}, {0, S * 0.9f}, Engine::Color(1, 1, 1, 0.0f), Engine::Color(1, 1, 1, 0.22f)));
    painter.Bevel(body, 8.0f, Engine::Color(1, 1, 1, 0.5f), Engine::Color(0, 0, 0, 0.38f));
    painter.Outline(body, 2.0f, Scaled(color, 0.5f));

    const Engine::Shape emblem = Emblem(type, {S * 0.5f, S * 0.5f}, S * 0.2f);
    painter.Fill(emblem.Translated({1.5f, -2.0f}), Engine::Color(0, 0, 0, 0.28f));
    painter.Fill(emblem, Engine::Color::LerpUnclamped(color, Engine::Color::White(), 0.62f).WithAlpha(0.95f));
    painter.Outline(emblem, 1.5f, Scaled(color, 0.6f).WithAlpha(0.6f));
    return Finish(texture, name, {});
}

std::shared_ptr<Engine::Sprite> BlockArt::CollectableBackground(const std::string& name, Engine::Color color) {
    auto texture = Engine::Texture::Create(BlockPixels, BlockPixels);
    Engine::Painter painter(*texture);
    const Engine::Shape body = Engine::Shape::RoundedRect({2, 2, BlockPixels - 4.0f, BlockPixels - 4.0f}, 10.0f);
    painter.Fill(body, Engine::Paint::Linear({0, 0}, {0, static_cast<float>(BlockPixels)}, Scaled(color, 0.8f), Scaled(color, 1.15f)));
    painter.Pattern(body, Engine::Shape::Dots(9.0f, 1.2f), Engine::Color(1, 1, 1, 0.08f));
    painter.Bevel(body, 5.0f, Engine::Color(1, 1, 1, 0.35f), Engine::Color(0, 0, 0, 0.35f));
    painter.Outline(body, 1.5f, Scaled(color, 0.55f));
    return Finish(texture, name, {});
}

std::shared_ptr<Engine::Sprite> BlockArt::Icon(const std::string& name, IconShape shape, Engine::Color color) {
    auto texture = Engine::Texture::Create(IconPixels, IconPixels);
    Engine::Painter painter(*texture);
    const Engine::Rect box{4, 4, IconPixels - 8.0f, IconPixels - 8.0f};
    const Engine::Vector2 centre = box.Center();
    const Engine::Shape outline = [&] {
        switch (shape) {
            case IconShape::Diamond: return Engine::Shape::Diamond(box);
            case IconShape::Gem:
                // A cut stone: a flat table, a crown and a pointed pavilion.
                return Engine::Shape::Polygon({{box.x + box.width * 0.28f, box.y + box.height * 0.92f},
                                               {box.x + box.width * 0.72f, box.y + box.height * 0.92f},
                                               {box.x + box.width, box.y + box.height * 0.62f},
                                               {box.x + box.width * 0.5f, box.y},
                                               {box.x, box.y + box.height * 0.62f}});
            case IconShape::Coin:
                // A round coin with a square hole.
                return Engine::Shape::Circle(centre, box.width / 2.0f)
                    .Subtract(Engine::Shape::Rectangle({centre.x - box.width * 0.13f, centre.y - box.width * 0.13f, box.width * 0.26f, box.width * 0.26f}));
            case IconShape::Star: return Engine::Shape::Star(centre, box.width / 2.0f, box.width / 4.5f);
            case IconShape::Heart: return Engine::Shape::Heart(box);
            case IconShape::Circle: break;
        }
        return Engine::Shape::Circle(centre, box.width / 2.0f);
    }();
    painter.SoftShadow(outline, 2.0f, Engine::Color(0, 0, 0, 0.4f));
    painter.Fill(outline, Engine::Paint::Radial({centre.x - 4, centre.y + 4}, box.width * 0.7f, Scaled(color, 1.25f), Scaled(color, 0.8f)));
    painter.Outline(outline, 1.5f, Scaled(color, 0.5f));
    return Finish(texture, name, {});
}

}  // namespace Velmora::BlockGame
