#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextAnchor.h"

namespace Engine {

// Text drawn in the world at the object's transform. The string is rasterised at fontSize
// pixels and shown so that one em is characterSize world units high; colour tags are honoured.
// A null font uses Font::Default(); without any font nothing is drawn.
class TextMesh : public Renderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetFontSize(int pixels);
    int FontSize() const { return settings.pixelSize; }
    void SetAlignment(TextAlignment alignment);
    void SetFontStyle(FontStyle style);
    void SetFont(std::shared_ptr<Font> value);

    // Size of the text block in local units.
    Vector2 LocalSize();

    void Draw(const RenderContext& context, DrawList& list) override;

    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;

private:
    Font* ActiveFont();
    void Refresh();

    std::string text;
    Color color = Color::White();
    TextSettings settings{.pixelSize = 48};
    std::shared_ptr<Font> font;
    std::shared_ptr<Texture> rasterized;
    Color rasterizedColor = Color::Clear();
    bool dirty = true;
};

}  // namespace Engine
