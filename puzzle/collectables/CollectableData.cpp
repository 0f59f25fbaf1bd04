#include "puzzle/collectables/CollectableData.h"

#include <cmath>

#include "engine/art/Paint.h"
#include "engine/art/Painter.h"
#include "engine/art/Shape.h"
#include "engine/render/Texture.h"

namespace Velmora::BlockGame {

void CollectableData::GenerateCombinedSprite(const std::shared_ptr<Engine::Sprite>& background) {
    if (!background) {
        combinedSprite = icon;
        return;
    }
    const Engine::Rect area = background->GetRect();
    const int width = static_cast<int>(std::lround(area.width));
    const int height = static_cast<int>(std::lround(area.height));
    const int left = static_cast<int>(std::lround(area.x));
    const int bottom = static_cast<int>(std::lround(area.y));
    auto texture = Engine::Texture::Create(width, height);
    const Engine::Texture& source = *background->GetTexture();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, source.GetPixel32(left + x, bottom + y));
    }
    if (icon) {
        const Engine::Rect iconArea = icon->GetRect();
        const Engine::Texture& iconTexture = *icon->GetTexture();
        const Engine::Vector2 offset{std::floor((static_cast<float>(width) - iconArea.width) / 2.0f),
                                     std::floor((static_cast<float>(height) - iconArea.height) / 2.0f)};
        // Each covered pixel takes the icon pixel under it, blended over the background.
        const Engine::Paint iconPixels([&](Engine::Vector2 p) {
            return iconTexture.GetPixel(static_cast<int>(std::floor(iconArea.x + p.x - offset.x)),
                                        static_cast<int>(std::floor(iconArea.y + p.y - offset.y)));
        });
        Engine::Painter(*texture).Fill(Engine::Shape::Rectangle({offset.x, offset.y, iconArea.width, iconArea.height}), iconPixels);
    }
    texture->name = id + " block";
    texture->Apply();
    combinedSprite = Engine::Sprite::Create(texture, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                            background->Pivot(), background->PixelsPerUnit(), background->Border());
    combinedSprite->name = texture->name;
}

}  // namespace Velmora::BlockGame
