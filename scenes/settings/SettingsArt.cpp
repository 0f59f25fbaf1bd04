/*
 * Paints the settings pictures into textures from shapes and gradients, and turns each into a
 * named sprite through Finish. The constructor makes all three together on the first Get, and
 * later calls return the same sprites.
 */
#include "scenes/settings/SettingsArt.h"

#include "engine/art/Paint.h"
#include "engine/art/Painter.h"
#include "engine/art/Shape.h"
#include "engine/render/Texture.h"

namespace Stonewake::Scenes {

namespace {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::Shape;

constexpr float UiPixelsPerUnit = 100.0f;

Color Hex(std::uint32_t rgb) {
    // Each cast keeps the low eight bits of the shifted value: 0x23A35E gives red 0x23, green 0xA3
    // and blue 0x5E.
    return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
}

std::shared_ptr<Engine::Sprite> Finish(const std::shared_ptr<Engine::Texture>& texture, const char* name) {
    texture->name = name;
    texture->Apply();
    auto sprite = Engine::Sprite::FromTexture(texture, UiPixelsPerUnit, {0, 0, 0, 0});
    sprite->name = name;
    return sprite;
}

// A rounded track with its knob at the right (on, green) or at the left (off, slate).
std::shared_ptr<Engine::Sprite> Switch(bool on) {
    constexpr int W = 120, H = 64;
    auto texture = Engine::Texture::Create(W, H);
    Painter painter(*texture);
    // The track is 112 by 52 with a radius of 26, half its height, so both ends are half circles.
    // The margin around it leaves room for the shadow.
    const Shape track = Shape::RoundedRect({4, 6, W - 8, H - 12}, (H - 12) / 2.0f);
    painter.SoftShadow(track, 2.0f, Color(0, 0, 0, 0.45f), {0, -2});
    painter.Fill(track, on ? Paint::Linear({0, 6}, {0, H - 6}, Hex(0x23A35E), Hex(0x6FE49A))
                           : Paint::Linear({0, 6}, {0, H - 6}, Hex(0x3B4270), Hex(0x5A6288)));
    // The knob shares its centre with the track's rounded end: x is 120 - 4 - 26 = 90 when on and
    // 4 + 26 = 30 when off. Its radius of 22 leaves a rim of 4.
    const float knobX = on ? W - 4 - (H - 12) / 2.0f : 4 + (H - 12) / 2.0f;
    const Shape knob = Shape::Circle({knobX, H / 2.0f}, (H - 20) / 2.0f);
    painter.SoftShadow(knob, 2.0f, Color(0, 0, 0, 0.4f), {0, -1});
    painter.Fill(knob, Paint::Linear({0, 10}, {0, H - 10}, Hex(0xD6DAF2), Color::White()));
    return Finish(texture, on ? "switch-on" : "switch-off");
}

// A cog of eight teeth with a hole.
std::shared_ptr<Engine::Sprite> Gear() {
    constexpr int S = 64;
    auto texture = Engine::Texture::Create(S, S);
    Painter painter(*texture);
    const Engine::Vector2 centre{S * 0.5f, S * 0.5f};
    // The circle of radius 23.04 fills the star's valleys, which reach in to 21.76, while the tips
    // stand out to 29.44. The hole is cut last, because a later union with the circle would fill
    // it again.
    const Shape cog = Shape::Star(centre, S * 0.46f, S * 0.34f, 8).Union(Shape::Circle(centre, S * 0.36f)).Subtract(Shape::Circle(centre, S * 0.14f));
    painter.SoftShadow(cog, 2.0f, Color(0, 0, 0, 0.45f), {0, -2});
    painter.Fill(cog, Paint::Linear({0, 4}, {0, S - 4}, Hex(0xAEB6E8), Hex(0xF4F2FF)));
    return Finish(texture, "gear");
}

}  // namespace

SettingsArt::SettingsArt() : switchOn(Switch(true)), switchOff(Switch(false)), gear(Gear()) {}

const SettingsArt& SettingsArt::Get() {
    static const SettingsArt art;
    return art;
}

}  // namespace Stonewake::Scenes
