#include "scenes/game/GameArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/art/Paint.h"
#include "engine/art/Painter.h"
#include "engine/art/Shape.h"
#include "engine/render/Texture.h"
#include "scenes/game/ArtKit.h"

namespace Stonewake::Scenes {

namespace {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Rect;
using Engine::Shape;
using Engine::Vector2;

constexpr float UiPixelsPerUnit = 100.0f;
constexpr float WorldPixelsPerUnit = 64.0f;

using ArtKit::Canvas;
using ArtKit::Finish;
using ArtKit::Hex;
using ArtKit::Inset;

// A night-blue wash, lighter where the board sits, with faint diagonal weave.
std::shared_ptr<Engine::Sprite> Backdrop() {
    constexpr int W = 144, H = 256;
    auto texture = Canvas(W, H);
    Painter painter(*texture);
    const Shape all = Shape::Rectangle({0, 0, W, H});
    painter.Fill(all, Paint::Linear({0, 0}, {0, H}, Hex(0x10142E), Hex(0x2A3470)));
    painter.Fill(all, Paint::Radial({W * 0.5f, H * 0.58f}, W * 0.9f, Hex(0x5566C8, 0.28f), Hex(0x5566C8, 0.0f)));
    painter.Pattern(all, Shape::Stripes(2.0f, 10.0f, 35.0f), Color(1, 1, 1, 0.025f));
    painter.Fill(all, Paint::Linear({0, 0}, {0, H * 0.3f}, Hex(0x070915, 0.45f), Hex(0x070915, 0.0f)));
    return Finish(texture, "backdrop", H / 16.0f);
}

// The board's tray: a deep rounded panel with a soft drop shadow and a cool rim.
std::shared_ptr<Engine::Sprite> BoardPanel() {
    constexpr int S = 112;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(S, S, 10.0f), 20.0f);
    painter.SoftShadow(body, 6.0f, Color(0, 0, 0, 0.55f), {0, -4});
    painter.Fill(body, Paint::Linear({0, 0}, {0, S}, Hex(0x0B0F29, 0.94f), Hex(0x161C44, 0.94f)));
    painter.Outline(body, 2.5f, Hex(0x7D8CFF, 0.45f));
    painter.Outline(body.Offset(-3.0f), 1.5f, Color(0, 0, 0, 0.35f));
    return Finish(texture, "board panel", WorldPixelsPerUnit, 34.0f);
}

// An empty cell: a recessed tile, dark at its upper rim and lit at its lower one.
std::shared_ptr<Engine::Sprite> CellSlot() {
    constexpr int S = 64;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(S, S, 2.0f), 10.0f);
    painter.Fill(body, Paint::Linear({0, 0}, {0, S}, Hex(0x252D63), Hex(0x1C2350)));
    painter.Bevel(body, 4.0f, Color(0, 0, 0, 0.35f), Color(1, 1, 1, 0.10f));
    return Finish(texture, "cell slot", WorldPixelsPerUnit, 16.0f);
}

// A dock slot: a faint glassy plate.
std::shared_ptr<Engine::Sprite> DockSlot() {
    constexpr int S = 96;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(S, S, 3.0f), 24.0f);
    painter.Fill(body, Paint::Linear({0, 0}, {0, S}, Color(1, 1, 1, 0.03f), Color(1, 1, 1, 0.08f)));
    painter.Outline(body, 2.0f, Color(1, 1, 1, 0.12f));
    return Finish(texture, "dock slot", WorldPixelsPerUnit, 30.0f);
}

// The outline over a previewed line: a bright rounded stroke with a glow, tinted when used.
std::shared_ptr<Engine::Sprite> LineOutline() {
    constexpr int S = 64;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(S, S, 9.0f), 12.0f);
    painter.SoftShadow(body.InnerOutline(3.0f), 5.0f, Color(1, 1, 1, 0.55f), {0, 0});
    painter.Outline(body, 4.0f, Color::White());
    painter.Fill(body.Offset(-4.0f), Color(1, 1, 1, 0.10f));
    return Finish(texture, "line outline", WorldPixelsPerUnit, 24.0f);
}

// A soft bar of light, brightest along its middle and fading to its ends.
std::shared_ptr<Engine::Sprite> GlowBar() {
    constexpr int W = 32, H = 128;
    auto texture = Canvas(W, H);
    Painter painter(*texture);
    const Paint light([](Vector2 p) {
        const float across = 1.0f - std::fabs(p.x / (W * 0.5f) - 1.0f);
        const float along = 1.0f - std::pow(std::fabs(p.y / (H * 0.5f) - 1.0f), 3.0f);
        const float alpha = std::clamp(across * across * along, 0.0f, 1.0f);
        return Color(1, 1, 1, alpha);
    });
    painter.Fill(Shape::Rectangle({0, 0, W, H}), light);
    return Finish(texture, "glow bar", WorldPixelsPerUnit);
}

// A four-pointed twinkle with a halo, for the sparks of the effects.
std::shared_ptr<Engine::Sprite> Sparkle() {
    constexpr int S = 48;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Vector2 centre{S * 0.5f, S * 0.5f};
    painter.Fill(Shape::Circle(centre, S * 0.5f), Paint::Radial(centre, S * 0.5f, Color(1, 1, 1, 0.6f), Color(1, 1, 1, 0.0f)));
    painter.Fill(Shape::Star(centre, S * 0.48f, S * 0.09f, 4), Color::White());
    return Finish(texture, "sparkle", S);
}

std::shared_ptr<Engine::Sprite> Panel(const char* name, int size, float radius, Color top, Color bottom, Color rim, float rimWidth) {
    auto texture = Canvas(size, size);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(size, size, 6.0f), radius);
    painter.SoftShadow(body, 4.0f, Color(0, 0, 0, 0.4f), {0, -3});
    painter.Fill(body, Paint::Linear({0, 0}, {0, static_cast<float>(size)}, bottom, top));
    painter.Fill(Shape::RoundedRect({10.0f, size * 0.55f, size - 20.0f, size * 0.38f}, radius * 0.7f).Intersect(body),
                 Paint::Linear({0, size * 0.55f}, {0, size * 0.93f}, Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.07f)));
    painter.Outline(body, rimWidth, rim);
    return Finish(texture, name, UiPixelsPerUnit, radius + 12.0f);
}

// A wide pill: the score bar's track (dark) or fill (bright).
std::shared_ptr<Engine::Sprite> Pill(const char* name, Color top, Color bottom, bool recessed) {
    constexpr int W = 512, H = 48;
    auto texture = Canvas(W, H);
    Painter painter(*texture);
    const Shape body = Shape::RoundedRect(Inset(W, H, 3.0f), H * 0.5f - 3.0f);
    painter.Fill(body, Paint::Linear({0, 0}, {0, H}, bottom, top));
    if (recessed) {
        painter.Bevel(body, 4.0f, Color(0, 0, 0, 0.45f), Color(1, 1, 1, 0.12f));
    } else {
        painter.Fill(Shape::RoundedRect({10, H * 0.55f, W - 20.0f, H * 0.28f}, H * 0.14f), Color(1, 1, 1, 0.28f));
    }
    return Finish(texture, name, UiPixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> Marker() {
    constexpr int S = 56;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Vector2 centre{S * 0.5f, S * 0.5f + 1.0f};
    const Shape knob = Shape::Circle(centre, S * 0.36f);
    painter.SoftShadow(knob, 3.0f, Color(0, 0, 0, 0.5f), {0, -2});
    painter.Fill(knob, Paint::Radial({centre.x - 4, centre.y + 5}, S * 0.4f, Color::White(), Hex(0xD5DCFF)));
    painter.Outline(knob, 2.0f, Hex(0x2FBF71));
    return Finish(texture, "marker", UiPixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> Crown() {
    constexpr int S = 64;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape crown = Shape::Polygon({{10, 14}, {54, 14}, {58, 46}, {44, 32}, {32, 52}, {20, 32}, {6, 46}});
    painter.SoftShadow(crown, 2.0f, Color(0, 0, 0, 0.45f), {0, -2});
    painter.Fill(crown, Paint::Linear({0, 14}, {0, 52}, Hex(0xE89A1C), Hex(0xFFE07A)));
    painter.Outline(crown, 1.5f, Hex(0x8A5406));
    for (const Vector2 tip : {Vector2{6, 47}, Vector2{32, 53}, Vector2{58, 47}}) painter.Fill(Shape::Circle(tip, 3.5f), Hex(0xFFF3C4));
    return Finish(texture, "crown", UiPixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> Flag() {
    constexpr int S = 64;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Shape pole = Shape::RoundedRect({14, 6, 5, 52}, 2.5f);
    const Shape cloth = Shape::Polygon({{19, 56}, {54, 46}, {19, 34}});
    painter.SoftShadow(pole.Union(cloth), 2.0f, Color(0, 0, 0, 0.45f), {0, -2});
    painter.Fill(pole, Hex(0xE9ECFF));
    painter.Fill(cloth, Paint::Linear({19, 34}, {54, 56}, Hex(0xE8454A), Hex(0xFF8A6B)));
    return Finish(texture, "flag", UiPixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> Check() {
    constexpr int S = 64;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Vector2 centre{S * 0.5f, S * 0.5f};
    const Shape disc = Shape::Circle(centre, S * 0.42f);
    painter.SoftShadow(disc, 2.0f, Color(0, 0, 0, 0.45f), {0, -2});
    painter.Fill(disc, Paint::Linear({0, 5}, {0, 59}, Hex(0x23A35E), Hex(0x6FE49A)));
    painter.Fill(Shape::Polygon({{17, 33}, {23, 39}, {28, 33}, {44, 48}, {50, 42}, {28, 21}}), Color::White());
    return Finish(texture, "check", UiPixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> Star() {
    constexpr int S = 72;
    auto texture = Canvas(S, S);
    Painter painter(*texture);
    const Vector2 centre{S * 0.5f, S * 0.5f};
    const Shape star = Shape::Star(centre, S * 0.44f, S * 0.2f);
    painter.SoftShadow(star, 3.0f, Hex(0xFFD54A, 0.6f), {0, 0});
    painter.Fill(star, Paint::Radial({centre.x - 5, centre.y + 6}, S * 0.5f, Hex(0xFFF3B0), Hex(0xF2A516)));
    painter.Outline(star, 1.5f, Hex(0xA0620A));
    return Finish(texture, "star", UiPixelsPerUnit);
}

}  // namespace

GameArt::GameArt()
    : backdrop(Backdrop()),
      boardPanel(BoardPanel()),
      cellSlot(CellSlot()),
      dockSlot(DockSlot()),
      lineOutline(LineOutline()),
      glowBar(GlowBar()),
      sparkle(Sparkle()),
      hudPanel(Panel("hud panel", 128, 30.0f, Hex(0x2A3474, 0.94f), Hex(0x1A2150, 0.94f), Hex(0x6E7DE0, 0.55f), 2.5f)),
      popupPanel(Panel("popup panel", 160, 40.0f, Hex(0x34408A), Hex(0x1F2759), Hex(0xF5C65A, 0.9f), 4.0f)),
      barTrack(Pill("bar track", Hex(0x151A3C), Hex(0x0B0E24), true)),
      barFill(Pill("bar fill", Hex(0x8BF5A8), Hex(0x27B565), false)),
      marker(Marker()),
      crown(Crown()),
      flag(Flag()),
      check(Check()),
      star(Star()),
      button(Panel("button", 128, 44.0f, Hex(0x6EE08F), Hex(0x25A55A), Hex(0x1B6E3C), 3.0f)),
      cellBadge(Panel("goal cell", 112, 26.0f, Hex(0x3A4692, 0.95f), Hex(0x252E6A, 0.95f), Hex(0x8A98F0, 0.5f), 2.0f)) {}

const GameArt& GameArt::Get() {
    static const GameArt art;
    return art;
}

}  // namespace Stonewake::Scenes
