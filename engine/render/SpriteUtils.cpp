#include "engine/render/SpriteUtils.h"

#include "engine/math/Mathf.h"

namespace Engine {

std::shared_ptr<Sprite> SpriteUtils::CombineSprites(const std::shared_ptr<Sprite>& background, const std::shared_ptr<Sprite>& foreground) {
    if (!background || !foreground) return nullptr;
    const Rect b = background->GetRect();
    const Rect f = foreground->GetRect();
    const int bw = static_cast<int>(b.width), bh = static_cast<int>(b.height);
    const int fw = static_cast<int>(f.width), fh = static_cast<int>(f.height);
    const int bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
    const int fx = static_cast<int>(f.x), fy = static_cast<int>(f.y);
    const Texture& source = *background->GetTexture();
    const Texture& overlay = *foreground->GetTexture();

    auto combined = Texture::Create(bw, bh);
    combined->name = "combined";
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) combined->SetPixel32(x, y, source.GetPixel32(bx + x, by + y));
    }
    // Integer division toward zero, as the offsets are defined.
    const int ox = (bw - fw) / 2;
    const int oy = (bh - fh) / 2;
    for (int i = 0; i < fh; ++i) {
        for (int j = 0; j < fw; ++j) {
            const int x = ox + j;
            const int y = oy + i;
            if (x < 0 || y < 0 || x >= bw || y >= bh) continue;
            const Color c = overlay.GetPixel(fx + j, fy + i);
            const Color o = combined->GetPixel(x, y);
            const float a = Mathf::Clamp01(c.a);
            combined->SetPixel(x, y, {o.r + (c.r - o.r) * a, o.g + (c.g - o.g) * a, o.b + (c.b - o.b) * a, o.a + (c.a - o.a) * a});
        }
    }
    combined->Apply();
    return Sprite::FromTexture(combined, background->PixelsPerUnit());
}

}  // namespace Engine
