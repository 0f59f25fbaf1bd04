#include "scenes/menu/MenuMapArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/art/Paint.h"
#include "engine/art/Painter.h"
#include "engine/art/Shape.h"
#include "engine/render/text/Font.h"
#include "scenes/game/ArtKit.h"

namespace Stonewake::Scenes {

namespace {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Shape;
using Engine::Vector2;
using Velmora::BlockGame::Map::MapChunkTemplate;
using Velmora::BlockGame::Map::MapData;

constexpr float PathSteps = 12.0f;

// A fixed sequence, so the decorations land in the same places on every run.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state;
};

Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}

// The path in texture pixels: from just below the bottom edge's middle through every node to
// just above the top edge's middle, smoothed.
std::vector<Vector2> PathPoints(const MapChunkTemplate& chunk, float pixelsPerUnit) {
    const Vector2 half = chunk.pictureSize / 2.0f;
    std::vector<Vector2> knots{{0.0f, -half.y - 1.0f}};
    for (const auto& node : chunk.levels) knots.push_back(node.position);
    knots.push_back({0.0f, half.y + 1.0f});
    std::vector<Vector2> points;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vector2 p0 = knots[i > 0 ? i - 1 : i];
        const Vector2 p3 = knots[std::min(i + 2, knots.size() - 1)];
        for (int step = 0; step < static_cast<int>(PathSteps); ++step)
            points.push_back(CatmullRom(p0, knots[i], knots[i + 1], p3, static_cast<float>(step) / PathSteps));
    }
    points.push_back(knots.back());
    for (Vector2& point : points) point = (point + half) * pixelsPerUnit;
    return points;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SqrMagnitude();
    const float t = length > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

// Distance to the path's centre line; segments far above or below the point are skipped.
Shape PathLine(std::vector<Vector2> points, float reach) {
    return Shape(
        [points = std::move(points), reach](Vector2 p) {
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Vector2 a = points[i];
                const Vector2 b = points[i + 1];
                if (p.y < std::min(a.y, b.y) - reach || p.y > std::max(a.y, b.y) + reach) continue;
                nearest = std::min(nearest, SegmentDistance(p, a, b));
            }
            return nearest;
        },
        std::nullopt);
}

float NearestOnPath(const std::vector<Vector2>& points, Vector2 p) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) nearest = std::min(nearest, SegmentDistance(p, points[i], points[i + 1]));
    return nearest;
}

void Decorate(Painter& painter, const std::string& kind, Color color, Vector2 at, float unit) {
    if (kind == "trees") {
        painter.Fill(Shape::RoundedRect({at.x - 0.06f * unit, at.y - 0.42f * unit, 0.12f * unit, 0.2f * unit}, 0.03f * unit), color.WithAlpha(0.9f));
        painter.Fill(Shape::Triangle({at.x - 0.32f * unit, at.y - 0.26f * unit}, {at.x + 0.32f * unit, at.y - 0.26f * unit}, {at.x, at.y + 0.1f * unit}), color);
        painter.Fill(Shape::Triangle({at.x - 0.24f * unit, at.y - 0.02f * unit}, {at.x + 0.24f * unit, at.y - 0.02f * unit}, {at.x, at.y + 0.36f * unit}), color);
    } else if (kind == "rocks") {
        const Shape rock = Shape::Ellipse(at, {0.3f * unit, 0.18f * unit});
        painter.Fill(rock, color);
        painter.Outline(rock, 0.05f * unit, Color(0, 0, 0, 0.3f));
    } else {
        painter.Fill(Shape::Star(at, 0.2f * unit, 0.08f * unit, 5), color);
        painter.Fill(Shape::Circle(at, 0.06f * unit), Color(1.0f, 0.93f, 0.6f, 1.0f));
    }
}

std::shared_ptr<Engine::Sprite> ChunkPicture(const MapChunkTemplate& chunk, const Engine::ContentNode& art, const Engine::ContentNode& theme,
                                             std::uint32_t seed, float unit) {
    const int width = std::max(1, static_cast<int>(std::lround(chunk.pictureSize.x * unit)));
    const int height = std::max(1, static_cast<int>(std::lround(chunk.pictureSize.y * unit)));
    auto texture = ArtKit::Canvas(width, height);
    Painter painter(*texture);
    const Shape all = Shape::Rectangle({0, 0, static_cast<float>(width), static_cast<float>(height)});
    const Color base = art.Required<Color>("base");
    const Color glow = theme.Required<Color>("glow");
    painter.Fill(all, base);
    // The glow fades out before the top and bottom edges, so neighbouring pictures meet on the base colour.
    painter.Fill(all, Paint::Radial({width * 0.5f, height * 0.5f}, height * 0.48f, glow.WithAlpha(0.55f), glow.WithAlpha(0.0f)));

    const Engine::ContentNode path = art.Child("path");
    const float halfWidth = path.Required<float>("width") * unit / 2.0f;
    const float edge = path.Required<float>("edgeWidth") * unit;
    const std::vector<Vector2> points = PathPoints(chunk, unit);
    const Shape line = PathLine(points, halfWidth + edge + 2.0f);

    Scatter scatter(seed);
    const std::string kind = theme.Required<std::string>("kind");
    const Color decor = theme.Required<Color>("decor");
    for (int placed = 0, tries = 0; placed < 28 && tries < 400; ++tries) {
        const Vector2 at{(0.06f + 0.88f * scatter.Next()) * width, (0.04f + 0.92f * scatter.Next()) * height};
        if (NearestOnPath(points, at) < halfWidth + edge + 0.55f * unit) continue;
        Decorate(painter, kind, decor, at, unit);
        ++placed;
    }
    painter.Fill(line.Offset(halfWidth + edge), path.Required<Color>("edge"));
    painter.Fill(line.Offset(halfWidth), path.Required<Color>("fill"));
    return ArtKit::Finish(texture, chunk.name.c_str(), unit);
}

// The hill under the first chunk: it rises above the chunk's bottom edge and reaches far enough
// below it to fill the screen while the first chunk floats in its rubber band.
std::shared_ptr<Engine::Sprite> Ground(const Engine::ContentNode& bottom, float pictureWidth, float unit) {
    const float rise = bottom.Required<float>("rise") * unit;
    const int width = std::max(1, static_cast<int>(std::lround(pictureWidth * unit)));
    const int height = std::max(1, static_cast<int>(std::lround(rise + bottom.Required<float>("depth") * unit)));
    auto texture = ArtKit::Canvas(width, height);
    Painter painter(*texture);
    const float edge = static_cast<float>(height) - rise;
    const Shape below = Shape::Rectangle({0.0f, 0.0f, static_cast<float>(width), edge});
    const Shape crest = Shape::Ellipse({width * 0.5f, edge}, {width * 0.75f, rise * 0.95f});
    const Shape hill = crest.Union(below);
    painter.Fill(hill, Paint::Linear({0, 0}, {0, static_cast<float>(height)}, bottom.Required<Color>("bottom"), bottom.Required<Color>("top")));
    painter.Pattern(hill, Shape::Dots(0.45f * unit, 0.05f * unit), Color(0, 0, 0, 0.12f));
    // Only the crest is rimmed: the sides meet the screen's edges.
    painter.Fill(crest.InnerOutline(0.08f * unit).Subtract(below), Color(1, 1, 1, 0.12f));
    return ArtKit::Finish(texture, "map ground", unit);
}

std::shared_ptr<Engine::Sprite> Disc() {
    constexpr int S = 96;
    auto texture = ArtKit::Canvas(S, S);
    Painter painter(*texture);
    const Vector2 centre{S * 0.5f, S * 0.5f};
    const Shape disc = Shape::Circle(centre, S * 0.44f);
    painter.SoftShadow(disc, 3.0f, Color(0, 0, 0, 0.5f), {0, -3});
    painter.Fill(disc, Paint::Radial({centre.x - 8, centre.y + 10}, S * 0.5f, Color::White(), Color(0.78f, 0.78f, 0.8f, 1.0f)));
    painter.Outline(disc, 3.0f, Color(0, 0, 0, 0.35f));
    return ArtKit::Finish(texture, "map node", S);
}

std::shared_ptr<Engine::Sprite> Ring() {
    constexpr int S = 96;
    auto texture = ArtKit::Canvas(S, S);
    Painter painter(*texture);
    const Shape ring = Shape::Circle({S * 0.5f, S * 0.5f}, S * 0.47f).InnerOutline(S * 0.1f);
    painter.SoftShadow(ring, 3.0f, Color(1, 1, 1, 0.6f), {0, 0});
    painter.Fill(ring, Color::White());
    return ArtKit::Finish(texture, "map node outline", S);
}

std::shared_ptr<const Velmora::BlockGame::Map::MapLevelNumber::Glyphs> Digits() {
    const std::shared_ptr<Engine::Font>& font = Engine::Font::Default();
    if (!font) return nullptr;
    auto glyphs = std::make_shared<Velmora::BlockGame::Map::MapLevelNumber::Glyphs>();
    Engine::TextSettings settings;
    settings.pixelSize = 64;
    settings.style = Engine::FontStyle::Bold;
    settings.richText = false;
    for (int digit = 0; digit < 10; ++digit) {
        auto texture = font->Rasterize(std::to_string(digit), settings);
        (*glyphs)[static_cast<std::size_t>(digit)] = Engine::Sprite::FromTexture(texture, static_cast<float>(std::max(1, texture->Height())));
    }
    return glyphs;
}

MenuMapArt Draw(const MapData& map, const Engine::ContentNode& art, float unit) {
    MenuMapArt drawn;
    const std::vector<Engine::ContentNode> themes = art.Array("themes");
    if (themes.empty()) art.Fail("themes", "the map needs at least one theme");
    float widest = 0.0f;
    for (std::size_t i = 0; i < map.chunks.size(); ++i) {
        drawn.chunks.push_back(ChunkPicture(map.chunks[i], art, themes[i % themes.size()], static_cast<std::uint32_t>(i + 1), unit));
        widest = std::max(widest, map.chunks[i].pictureSize.x);
    }
    drawn.bottom = Ground(art.Child("bottom"), widest, unit);
    drawn.disc = Disc();
    drawn.outline = Ring();
    drawn.digits = Digits();
    return drawn;
}

}  // namespace

const MenuMapArt& MenuMapArt::Get(const MapData& map, const Engine::ContentNode& art, float pixelsPerUnit) {
    static const MenuMapArt drawn = Draw(map, art, pixelsPerUnit);
    return drawn;
}

}  // namespace Stonewake::Scenes
