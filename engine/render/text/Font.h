#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/text/TextSettings.h"

namespace Engine {

// A TrueType font family (regular and bold faces) over SDL2_ttf. Measures and rasterises UTF-8
// strings with `<color=#RRGGBB>` tags into textures; needs no video, so it works headless.
// Rasterised strings are cached (least recently used dropped first), so calling Rasterize with
// the same text and settings every frame costs a lookup. Main thread only.
class Font {
public:
    // The font files the default font uses when no setting or STONEWAKE_FONT names another.
    static constexpr const char* DebianRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DebianBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Opens the faces; a bold path that is empty or fails falls back to the regular face.
    // Returns null (and logs "[Font] ...") when the regular face cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& regularPath, const std::string& boldPath = {});

    // The game's font: the path set by SetDefaultFontPath, else the STONEWAKE_FONT environment
    // variable (a regular face; bold is then the same face), else DejaVu Sans at its Debian path.
    // Null when none can be opened (logged once). The setting and the font opened from it belong
    // to the current runtime.
    static std::shared_ptr<Font> Default();
    // The setting that names the game's font; empty paths restore the default. Takes effect
    // for the next Default() call.
    static void SetDefaultFontPath(std::string regularPath, std::string boldPath = {});

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Size in pixels of the laid-out block (colour tags take no space).
    Vector2 Measure(std::string_view text, const TextSettings& settings) const;
    // Width of the longest line without wrapping: what a label needs to show the text unbroken.
    float PreferredWidth(std::string_view text, const TextSettings& settings) const;
    // Distance between baselines of two lines at this size, before lineSpacing.
    float LineHeight(int pixelSize, FontStyle style = FontStyle::Normal) const;

    // The laid-out block as a texture, glyphs in their run colours (settings.color outside any
    // tag). Draw it with a white tint to keep those colours. Empty text gives a 1x1 clear texture.
    std::shared_ptr<Texture> Rasterize(std::string_view text, const TextSettings& settings);

    const std::string& RegularPath() const { return regularPath; }

private:
    struct Faces;
    Font(std::string regularPath, std::unique_ptr<Faces> faces);

    std::string regularPath;
    std::unique_ptr<Faces> faces;
};

}  // namespace Engine
