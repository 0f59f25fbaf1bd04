#include "engine/render/SpriteRenderer.h"

#include "engine/render/NineSlice.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    if (sprite && drawMode == SpriteDrawMode::Simple) size = sprite->Size();
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vector2 drawn = drawMode == SpriteDrawMode::Sliced ? size : sprite->Size();
    const Vector2 pivot = sprite->Pivot();
    return {-pivot.x * drawn.x, -pivot.y * drawn.y, drawn.x, drawn.y};
}

void SpriteRenderer::Draw(const RenderContext& context, DrawList& list) {
    if (!sprite) return;
    const Material& shared = *SharedMaterial();
    Affine2D toScreen = context.worldToScreen * LocalToWorld();
    if (flipX || flipY) toScreen = toScreen * Affine2D::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    const Color tint = color * shared.color;
    const Texture* texture = shared.mainTexture ? shared.mainTexture.get() : sprite->GetTexture().get();
    auto corners = [&](Rect r) {
        return std::array<Vector2, 4>{toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                                      toScreen.Apply({r.x + r.width, r.y + r.height}), toScreen.Apply({r.x, r.y + r.height})};
    };
    if (drawMode == SpriteDrawMode::Sliced && !sprite->Border().IsZero()) {
        for (const SlicePiece& piece : NineSlice::Build(*sprite, LocalBounds(), 1.0f / sprite->PixelsPerUnit()))
            list.AddQuad(texture, piece.uv, corners(piece.destination), tint);
        return;
    }
    const Rect uv = sprite->UvRect();
    const Vector2 offset = shared.DrawOffset();
    const Vector2 scale = shared.mainTextureScale;
    if (offset == Vector2{} && scale == Vector2::One()) {
        list.AddQuad(texture, uv, corners(LocalBounds()), tint);
        return;
    }
    const Rect moved{uv.x * scale.x + offset.x, uv.y * scale.y + offset.y, uv.width * scale.x, uv.height * scale.y};
    if (texture->GetWrapMode() == TextureWrapMode::Repeat)
        list.AddWrappedQuad(texture, moved, corners(LocalBounds()), tint);
    else
        list.AddQuad(texture, moved, corners(LocalBounds()), tint);
}

}  // namespace Engine
