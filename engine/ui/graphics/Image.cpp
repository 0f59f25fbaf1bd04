#include "engine/ui/graphics/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

Rect Image::DrawRect() {
    Rect area = GetRectTransform().GetRect();
    if (!preserveAspect || !sprite || type == ImageType::Sliced) return area;
    const Vector2 spriteSize = sprite->GetRect().Size();
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return area;
    // Fit inside the rectangle; the spare room is split as the pivot splits the rectangle.
    const Vector2 pivot = GetRectTransform().Pivot();
    const float spriteAspect = spriteSize.x / spriteSize.y;
    if (area.width / area.height > spriteAspect) {
        const float width = area.height * spriteAspect;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    } else {
        const float height = area.width / spriteAspect;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

void Image::Draw(UiDrawContext& context) {
    const Rect area = DrawRect();
    const Color drawn = DrawColor(context);
    if (type == ImageType::Sliced && sprite && !sprite->Border().IsZero()) {
        DrawSliced(context, area, drawn);
    } else if (type == ImageType::Filled) {
        DrawFilled(context, area, drawn);
    } else {
        context.AddQuad(sprite ? sprite->GetTexture().get() : nullptr, sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, area, drawn);
    }
}

void Image::DrawSliced(UiDrawContext& context, Rect area, Color drawn) {
    const float borderScale = context.RootCanvas().ReferencePixelsPerUnit() / (sprite->PixelsPerUnit() * pixelsPerUnitMultiplier);
    const Texture* texture = sprite->GetTexture().get();
    for (const SlicePiece& piece : NineSlice::Build(*sprite, area, borderScale)) context.AddQuad(texture, piece.uv, piece.destination, drawn);
}

void Image::DrawFilled(UiDrawContext& context, Rect area, Color drawn) {
    const std::vector<Vector2> unit = ImageFill::Triangles(fillMethod, fillOrigin, fillAmount, fillClockwise);
    if (unit.empty()) return;
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
    points.reserve(unit.size());
    uvs.reserve(unit.size());
    for (const Vector2& p : unit) {
        points.push_back({area.x + p.x * area.width, area.y + p.y * area.height});
        uvs.push_back({uv.x + p.x * uv.width, uv.y + p.y * uv.height});
    }
    context.AddTriangles(sprite ? sprite->GetTexture().get() : nullptr, points, uvs, drawn);
}

}  // namespace Engine
