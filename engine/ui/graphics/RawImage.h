#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

// Draws a texture's uv rect over its rectangle (plain colour without a texture). On a texture
// that repeats, the uv rect may run past [0, 1], so moving it scrolls a tiled picture. Main thread.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Draw(UiDrawContext& context) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
