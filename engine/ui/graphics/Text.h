#pragma once

#include <memory>
#include <string>

#include "engine/render/text/Font.h"
#include "engine/render/text/TextAnchor.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

enum class TextOverflow { Wrap, Overflow };

// A text label over its rectangle: font size in canvas units, colour (the graphic's colour
// outside `<color=#RRGGBB>` tags when rich text is on), alignment of the block in the
// rectangle and of the lines in the block, and wrapping at the rectangle's width. It is
// rasterised at the canvas's scale so it stays sharp. Without a font of its own it uses the
// game's default font; with no font at all it draws nothing and measures 0. Main thread.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value) { font = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value > 0 ? value : 1; }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { fontStyle = value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    bool SupportRichText() const { return richText; }
    void SetSupportRichText(bool value) { richText = value; }
    TextOverflow HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(TextOverflow value) { horizontalOverflow = value; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }

    // Width in canvas units that shows the text without breaking its lines.
    float PreferredWidth();
    // Height in canvas units at the rectangle's width (wrapping as the label would).
    float PreferredHeight();

    void Draw(UiDrawContext& context) override;

private:
    Font* ResolvedFont();
    TextSettings Settings(float pixelScale, float wrapWidth) const;

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    TextOverflow horizontalOverflow = TextOverflow::Wrap;
    float lineSpacing = 1.0f;
};

}  // namespace Engine
