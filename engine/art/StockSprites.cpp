#include "engine/art/StockSprites.h"

#include "engine/art/Painter.h"

namespace Engine {

const std::shared_ptr<Sprite>& StockSprites::SoftDot() {
    static const std::shared_ptr<Sprite> dot = [] {
        constexpr int Size = 64;
        auto texture = Texture::Create(Size, Size);
        texture->name = "soft dot";
        const Vector2 centre{Size * 0.5f, Size * 0.5f};
        const Paint fading = Paint::Radial(centre, Size * 0.5f, Color::White(), Color::White().WithAlpha(0));
        Painter(*texture).Fill(Shape::Circle(centre, Size * 0.5f), fading);
        texture->Apply();
        return Sprite::FromTexture(texture, Size);
    }();
    return dot;
}

const std::shared_ptr<Sprite>& StockSprites::White() {
    static const std::shared_ptr<Sprite> white = [] {
        auto texture = Texture::Create(4, 4, Color::White());
        texture->name = "white";
        return Sprite::FromTexture(texture, 4, SpriteBorder{1, 1, 1, 1});
    }();
    return white;
}

}  // namespace Engine
