/*
 * Splits a number into decimal digits and lays their pictures side by side, centred on the object.
 * The stored colour is applied again with each new number, so SetColor and SetNumber may come in
 * either order.
 */
#include "puzzle/map/MapLevelNumber.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Velmora::BlockGame::Map {

void MapLevelNumber::SetNumber(int value) {
    number = std::max(0, value);
    const int slots = static_cast<int>(digits.size());
    if (slots == 0 || !glyphs) return;
    // Digits from the lowest up, so the count needs no string.
    std::array<int, 10> decimal{};
    int count = 0;
    int rest = number;
    // The body runs once even for 0, which therefore shows one digit. With two slots, 407 stores 7
    // then 0 and stops, so the row reads "07".
    do {
        decimal[static_cast<std::size_t>(count++)] = rest % 10;
        rest /= 10;
    } while (rest > 0 && count < slots && count < static_cast<int>(decimal.size()));
    float width = 0.0f;
    for (int i = 0; i < count; ++i) {
        const auto& glyph = (*glyphs)[static_cast<std::size_t>(decimal[static_cast<std::size_t>(i)])];
        if (glyph) width += glyph->Size().x;
    }
    // Starts at the left edge: a total width of 3 gives -1.5.
    float x = -width / 2.0f;
    for (int slot = 0; slot < slots; ++slot) {
        Engine::SpriteRenderer* renderer = digits[static_cast<std::size_t>(slot)].Get();
        if (renderer == nullptr) continue;
        if (slot >= count) {
            renderer->SetEnabled(false);
            continue;
        }
        // Digits were stored lowest first, so they are read backwards to put the highest on the
        // left.
        const auto& glyph = (*glyphs)[static_cast<std::size_t>(decimal[static_cast<std::size_t>(count - 1 - slot)])];
        const float glyphWidth = glyph ? glyph->Size().x : 0.0f;
        renderer->SetSprite(glyph);
        renderer->SetColor(color);
        renderer->GetTransform().SetLocalPosition({x + glyphWidth / 2.0f, 0.0f, 0.0f});
        renderer->SetEnabled(true);
        x += glyphWidth;
    }
}

void MapLevelNumber::SetColor(Engine::Color value) {
    color = value;
    for (const Engine::Ref<Engine::SpriteRenderer>& digit : digits) {
        if (Engine::SpriteRenderer* renderer = digit.Get()) renderer->SetColor(value);
    }
}

}  // namespace Velmora::BlockGame::Map
