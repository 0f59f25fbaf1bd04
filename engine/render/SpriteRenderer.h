#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawMode.h"

namespace Engine {

// Draws a sprite in the world at the object's transform, tinted by color (times the material's
// tint). In Simple mode the sprite has its own size (rect / pixels per unit) and size is not
// used; in Sliced mode it fills size (world units) with 9-slice borders. The pivot stays at the
// object's origin in both; flips mirror about it. A null sprite draws nothing.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    // Setting a sprite in Sliced mode keeps size; in Simple mode size follows the sprite.
    void SetSprite(std::shared_ptr<Sprite> value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }
    SpriteDrawMode DrawMode() const { return drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode = mode; }

    // The drawn rectangle in local units, before flips.
    Rect LocalBounds() const;

    void Draw(const RenderContext& context, DrawList& list) override;

    bool flipX = false;
    bool flipY = false;

private:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    Vector2 size{1, 1};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
};

}  // namespace Engine
