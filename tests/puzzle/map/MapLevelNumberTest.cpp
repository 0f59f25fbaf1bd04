#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "puzzle/map/MapLevelNumber.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using Velmora::BlockGame::Map::MapLevelNumber;

// Digit d is d + 1 pixels wide at one pixel per unit, so every slot's sprite and place tell
// which digit it shows.
std::shared_ptr<MapLevelNumber::Glyphs> NarrowToWideDigits() {
    auto glyphs = std::make_shared<MapLevelNumber::Glyphs>();
    for (int digit = 0; digit < 10; ++digit)
        (*glyphs)[static_cast<std::size_t>(digit)] = Engine::Sprite::FromTexture(Engine::Texture::Create(digit + 1, 1), 1.0f);
    return glyphs;
}

// What the row shows: the digits of the enabled slots, left to right, and whether they are
// laid edge to edge, centred on the label.
struct Shown {
    std::string digits;
    bool centredEdgeToEdge = true;
};

Shown Read(const MapLevelNumber& label, const MapLevelNumber::Glyphs& glyphs) {
    Shown shown;
    float width = 0.0f;
    std::vector<const Engine::SpriteRenderer*> enabled;
    for (const auto& slot : label.digits) {
        if (!slot->Enabled()) continue;
        enabled.push_back(slot.Get());
        width += slot->GetSprite()->Size().x;
        for (int digit = 0; digit < 10; ++digit) {
            if (slot->GetSprite() == glyphs[static_cast<std::size_t>(digit)]) shown.digits += static_cast<char>('0' + digit);
        }
    }
    float left = -width / 2.0f;
    for (const Engine::SpriteRenderer* slot : enabled) {
        const float half = slot->GetSprite()->Size().x / 2.0f;
        if (std::abs(slot->GetTransform().LocalPosition().x - (left + half)) > 1e-5f) shown.centredEdgeToEdge = false;
        left += 2.0f * half;
    }
    return shown;
}

TEST(MapLevelNumber, ShowsTheNumberLeftToRightCentredAndKeepsTheLowestDigitsWhenTooLong) {
    Stonewake::Testing::HeadlessPlayer player;
    player.Boot();
    const auto glyphs = NarrowToWideDigits();
    Engine::Object& object = Engine::Object::Create("Number");
    MapLevelNumber& label = object.AddComponent<MapLevelNumber>();
    label.glyphs = glyphs;
    for (int slot = 0; slot < 3; ++slot)
        label.digits.emplace_back(&Engine::Object::Create("Digit", &object.GetTransform()).AddComponent<Engine::SpriteRenderer>());

    struct Case {
        int number;
        const char* shown;
    };
    // A relabelled pooled node: each case follows the previous one on the same label.
    for (const Case& c : {Case{40, "40"}, Case{7, "7"}, Case{123, "123"}, Case{12345, "345"}, Case{10, "10"}, Case{-3, "0"}}) {
        label.SetNumber(c.number);
        const Shown shown = Read(label, *glyphs);
        EXPECT_EQ(shown.digits, c.shown) << c.number;
        EXPECT_TRUE(shown.centredEdgeToEdge) << c.number;
    }

    label.SetColor(Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    for (const auto& slot : label.digits) EXPECT_EQ(slot->GetColor(), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
}

}  // namespace
