#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::BlockGame::Map {

// The number on a map node, drawn from ten shared digit pictures on a fixed row of digit
// renderers, so relabelling a pooled node neither allocates nor rasterises text. The digits are
// centred on the object in its local units; a number longer than the row shows its lowest
// digits. Main thread.
class MapLevelNumber final : public Engine::Component {
public:
    using Glyphs = std::array<std::shared_ptr<Engine::Sprite>, 10>;

    // Authored with the scene: the digit renderers (children of this object) and the pictures
    // of 0 to 9 they draw.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> digits;
    std::shared_ptr<const Glyphs> glyphs;

    // Shows a non-negative number (a negative one shows as 0).
    void SetNumber(int value);
    int Number() const { return number; }
    void SetColor(Engine::Color value);
    Engine::Color GetColor() const { return color; }

private:
    int number = -1;
    Engine::Color color = Engine::Color::White();
};

}  // namespace Velmora::BlockGame::Map
