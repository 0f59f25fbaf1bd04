#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

void RawImage::Draw(UiDrawContext& context) {
    const Rect area = GetRectTransform().GetRect();
    const Color drawn = DrawColor(context);
    if (texture && texture->GetWrapMode() == TextureWrapMode::Repeat) {
        context.AddWrappedQuad(texture.get(), uvRect, area, drawn);
    } else {
        context.AddQuad(texture.get(), uvRect, area, drawn);
    }
}

}  // namespace Engine
