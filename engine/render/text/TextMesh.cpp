#include "engine/render/text/TextMesh.h"

namespace Engine {

void TextMesh::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    dirty = true;
}

void TextMesh::SetFontSize(int pixels) {
    settings.pixelSize = pixels;
    dirty = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    settings.alignment = alignment;
    dirty = true;
}

void TextMesh::SetFontStyle(FontStyle style) {
    settings.style = style;
    dirty = true;
}

void TextMesh::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    dirty = true;
}

Font* TextMesh::ActiveFont() {
    if (font) return font.get();
    const std::shared_ptr<Font>& fallback = Font::Default();
    return fallback.get();
}

void TextMesh::Refresh() {
    // The colour's alpha is applied when drawing, so fading text reuses one texture.
    const Color opaque = color.WithAlpha(1.0f);
    if (!dirty && rasterized && rasterizedColor == opaque) return;
    Font* active = ActiveFont();
    if (active == nullptr) {
        rasterized.reset();
        return;
    }
    settings.color = opaque;
    rasterized = active->Rasterize(text, settings);
    rasterizedColor = opaque;
    dirty = false;
}

Vector2 TextMesh::LocalSize() {
    Refresh();
    if (!rasterized || text.empty() || settings.pixelSize <= 0) return {};
    const float unitsPerPixel = characterSize / static_cast<float>(settings.pixelSize);
    return {static_cast<float>(rasterized->Width()) * unitsPerPixel, static_cast<float>(rasterized->Height()) * unitsPerPixel};
}

void TextMesh::Draw(const RenderContext& context, DrawList& list) {
    if (text.empty()) return;
    const Vector2 size = LocalSize();
    if (!rasterized || size.x <= 0 || size.y <= 0) return;
    const Vector2 pivot = AnchorPivot(anchor);
    const Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Affine2D toScreen = context.worldToScreen * LocalToWorld();
    const Color tint = Color{1, 1, 1, color.a} * SharedMaterial()->color;
    list.AddQuad(rasterized.get(), Rect{0, 0, 1, 1},
                 {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
                  toScreen.Apply({local.x + local.width, local.y + local.height}), toScreen.Apply({local.x, local.y + local.height})},
                 tint);
}

}  // namespace Engine
