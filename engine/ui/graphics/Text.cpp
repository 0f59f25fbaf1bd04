#include "engine/ui/graphics/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

Font* Text::ResolvedFont() {
    if (!font) font = Font::Default();
    return font.get();
}

TextSettings Text::Settings(float pixelScale, float wrapWidth) const {
    TextSettings settings;
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
    settings.style = fontStyle;
    settings.maxWidth = horizontalOverflow == TextOverflow::Wrap ? wrapWidth * pixelScale : 0.0f;
    const float column = AnchorPivot(alignment).x;
    settings.alignment = column < 0.25f ? TextAlignment::Left : column > 0.75f ? TextAlignment::Right : TextAlignment::Center;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    settings.color = GetColor() * Tint();
    return settings;
}

float Text::PreferredWidth() {
    Font* resolved = ResolvedFont();
    return resolved != nullptr ? resolved->PreferredWidth(text, Settings(1.0f, 0.0f)) : 0.0f;
}

float Text::PreferredHeight() {
    Font* resolved = ResolvedFont();
    if (resolved == nullptr) return 0.0f;
    return resolved->Measure(text, Settings(1.0f, GetRectTransform().GetRect().width)).y;
}

void Text::Draw(UiDrawContext& context) {
    Font* resolved = ResolvedFont();
    if (resolved == nullptr || text.empty()) return;
    const Rect area = GetRectTransform().GetRect();
    const float scale = context.RootCanvas().ScaleFactor();
    const std::shared_ptr<Texture> glyphs = resolved->Rasterize(text, Settings(scale, area.width));
    if (!glyphs) return;
    const Vector2 block{static_cast<float>(glyphs->Width()) / scale, static_cast<float>(glyphs->Height()) / scale};
    const Vector2 place = AnchorPivot(alignment);
    const Rect drawn{area.x + (area.width - block.x) * place.x, area.y + (area.height - block.y) * place.y, block.x, block.y};
    // The glyphs carry their colours; the quad only adds the groups' fade.
    context.AddQuad(glyphs.get(), {0, 0, 1, 1}, drawn, Color::White().WithAlpha(context.GroupAlpha()));
}

}  // namespace Engine
