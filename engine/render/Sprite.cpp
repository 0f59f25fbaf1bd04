#include "engine/render/Sprite.h"

#include <stdexcept>

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture_, Rect rect_, Vector2 pivot_, float pixelsPerUnit_, SpriteBorder border_)
    : texture(std::move(texture_)), rect(rect_), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_), border(border_) {
    if (!texture) throw std::invalid_argument("Sprite needs a texture");
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x + rect.width > static_cast<float>(texture->Width()) ||
        rect.y + rect.height > static_cast<float>(texture->Height()))
        throw std::invalid_argument("Sprite rect must lie inside its texture");
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("Sprite pixels per unit must be positive");
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, SpriteBorder border,
                                            Vector2 pivot) {
    if (!texture) throw std::invalid_argument("Sprite needs a texture");
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace Engine
