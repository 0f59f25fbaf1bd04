#include "scenes/game/ArtKit.h"

namespace Stonewake::Scenes::ArtKit {

Engine::Color Hex(std::uint32_t rgb, float alpha) {
    return Engine::Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb))
        .WithAlpha(alpha);
}

std::shared_ptr<Engine::Texture> Canvas(int width, int height) { return Engine::Texture::Create(width, height); }

Engine::Rect Inset(int width, int height, float margin) {
    return {margin, margin, static_cast<float>(width) - 2.0f * margin, static_cast<float>(height) - 2.0f * margin};
}

std::shared_ptr<Engine::Sprite> Finish(const std::shared_ptr<Engine::Texture>& texture, const char* name, float pixelsPerUnit, float border) {
    texture->name = name;
    texture->Apply();
    auto sprite = Engine::Sprite::FromTexture(texture, pixelsPerUnit, {border, border, border, border});
    sprite->name = name;
    return sprite;
}

}  // namespace Stonewake::Scenes::ArtKit
