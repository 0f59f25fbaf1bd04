#include "engine/render/text/Font.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/text/TextLayout.h"

namespace Engine {

namespace {

constexpr std::size_t StringCacheCapacity = 256;
constexpr int MaxPixelSize = 512;

// The default font's setting and the font opened from it: one per runtime (a runtime service).
struct DefaultFontState {
    explicit DefaultFontState(Runtime&) {}
    std::string regular;
    std::string bold;
    std::shared_ptr<Font> font;
    bool failed = false;
};

DefaultFontState& DefaultState() { return Runtime::Current().GetService<DefaultFontState>(); }

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, MaxPixelSize); }

// What a rasterised string is cached under: its settings as plain numbers (floats by their bits,
// so equal keys hash alike; the colour as the bytes it is drawn with) and a hash of its text.
// Building one allocates nothing, so a label drawn every frame costs one lookup.
struct StringKey {
    int pixelSize = 0;
    int style = 0;
    uint32_t maxWidthBits = 0;
    int alignment = 0;
    uint32_t lineSpacingBits = 0;
    bool richText = false;
    Color32 color;
    uint64_t textHash = 0;

    bool operator==(const StringKey&) const = default;
};

uint64_t HashText(std::string_view text) {
    // FNV-1a: the entry keeps its text, so a collision is caught on lookup.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

StringKey CacheKey(std::string_view text, const TextSettings& s) {
    return {s.pixelSize,
            static_cast<int>(s.style),
            std::bit_cast<uint32_t>(s.maxWidth),
            static_cast<int>(s.alignment),
            std::bit_cast<uint32_t>(s.lineSpacing),
            s.richText,
            Color32::From(s.color),
            HashText(text)};
}

struct StringKeyHash {
    std::size_t operator()(const StringKey& key) const {
        uint64_t hash = key.textHash;
        auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
        mix(static_cast<uint32_t>(key.pixelSize));
        mix(static_cast<uint32_t>(key.style) | static_cast<uint64_t>(static_cast<uint32_t>(key.alignment)) << 32);
        mix(key.maxWidthBits | static_cast<uint64_t>(key.lineSpacingBits) << 32);
        mix(std::bit_cast<uint32_t>(key.color) | static_cast<uint64_t>(key.richText) << 32);
        return static_cast<std::size_t>(hash);
    }
};

// Draws white coverage from an SDL surface into the texture in the given colour, blending over
// what is there (neighbouring runs may overlap by a pixel).
void Composite(Texture& target, SDL_Surface* glyphs, int left, int top, Color colour) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return;
    const Color32 tint = Color32::From(colour);
    auto& pixels = target.MutablePixels();
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.Height()) continue;
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.Width()) continue;
            const uint8_t coverage = row[x * 4 + 3];
            if (coverage == 0) continue;
            const float sa = coverage / 255.0f * (tint.a / 255.0f);
            Color32& dst = pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(target.Width()) + static_cast<std::size_t>(tx)];
            const float da = dst.a / 255.0f;
            const float outA = sa + da * (1.0f - sa);
            auto mix = [&](uint8_t s, uint8_t d) {
                return static_cast<uint8_t>(std::lround((s * sa + d * da * (1.0f - sa)) / std::max(outA, 1e-6f)));
            };
            dst = {mix(tint.r, dst.r), mix(tint.g, dst.g), mix(tint.b, dst.b), static_cast<uint8_t>(std::lround(outA * 255.0f))};
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

// The opened faces, one TTF_Font per style and pixel size, and the cache of rasterised strings.
struct Font::Faces {
    std::string regularPath;
    std::string boldPath;
    std::map<std::pair<int, int>, TTF_Font*> opened;
    struct CachedString {
        std::string text;
        std::shared_ptr<Texture> texture;
        std::list<StringKey>::iterator recent;
    };
    std::list<StringKey> recent;
    std::unordered_map<StringKey, CachedString, StringKeyHash> strings;

    ~Faces() {
        for (auto& [key, face] : opened) TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* Get(int pixelSize, FontStyle style) {
        const int size = ClampSize(pixelSize);
        const std::pair key{size, static_cast<int>(style)};
        if (auto it = opened.find(key); it != opened.end()) return it->second;
        TTF_Font* face = nullptr;
        if (style == FontStyle::Bold && !boldPath.empty()) face = TTF_OpenFont(boldPath.c_str(), size);
        if (face == nullptr) face = TTF_OpenFont(regularPath.c_str(), size);
        if (face == nullptr) return nullptr;
        opened.emplace(key, face);
        return face;
    }
};

Font::Font(std::string regularPath_, std::unique_ptr<Faces> faces_) : regularPath(std::move(regularPath_)), faces(std::move(faces_)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
    if (TTF_Init() != 0) {
        Log::Error("[Font] SDL_ttf could not start: {}", TTF_GetError());
        return nullptr;
    }
    auto faces = std::make_unique<Faces>();
    faces->regularPath = regularPath;
    faces->boldPath = boldPath;
    // Opening one size proves the file is a font before anyone relies on it.
    if (faces->Get(16, FontStyle::Normal) == nullptr) {
        Log::Error("[Font] cannot open font '{}': {}", regularPath, TTF_GetError());
        return nullptr;
    }
    if (!boldPath.empty() && faces->Get(16, FontStyle::Bold) == nullptr)
        Log::Warning("[Font] cannot open bold font '{}', using the regular face", boldPath);
    return std::shared_ptr<Font>(new Font(regularPath, std::move(faces)));
}

std::shared_ptr<Font> Font::Default() {
    DefaultFontState& state = DefaultState();
    if (state.font || state.failed) return state.font;
    std::string regular = state.regular;
    std::string bold = state.bold;
    if (regular.empty()) {
        if (const char* env = std::getenv("STONEWAKE_FONT"); env != nullptr && *env != '\0') {
            regular = env;
        } else {
            regular = DebianRegularPath;
            bold = DebianBoldPath;
        }
    }
    state.font = Load(regular, bold);
    state.failed = state.font == nullptr;
    return state.font;
}

void Font::SetDefaultFontPath(std::string regularPath, std::string boldPath) {
    DefaultFontState& state = DefaultState();
    state.regular = std::move(regularPath);
    state.bold = std::move(boldPath);
    state.font.reset();
    state.failed = false;
}

float Font::LineHeight(int pixelSize, FontStyle style) const {
    TTF_Font* face = faces->Get(pixelSize, style);
    return face != nullptr ? static_cast<float>(TTF_FontLineSkip(face)) : static_cast<float>(ClampSize(pixelSize));
}

namespace {

TextLayout LayOut(TTF_Font* face, std::string_view text, const TextSettings& settings) {
    auto measure = [face](std::string_view piece) {
        int w = 0;
        int h = 0;
        const std::string copy(piece);
        if (face == nullptr || TTF_SizeUTF8(face, copy.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    };
    const float height = face != nullptr ? static_cast<float>(TTF_FontHeight(face)) : 0.0f;
    const float skip = face != nullptr ? static_cast<float>(TTF_FontLineSkip(face)) : 0.0f;
    return TextLayout::Build(text, settings, measure, height, skip * settings.lineSpacing);
}

}  // namespace

Vector2 Font::Measure(std::string_view text, const TextSettings& settings) const {
    const TextLayout layout = LayOut(faces->Get(settings.pixelSize, settings.style), text, settings);
    return {layout.Width(), layout.Height()};
}

float Font::PreferredWidth(std::string_view text, const TextSettings& settings) const {
    TextSettings unbroken = settings;
    unbroken.maxWidth = 0.0f;
    return Measure(text, unbroken).x;
}

std::shared_ptr<Texture> Font::Rasterize(std::string_view text, const TextSettings& settings) {
    const StringKey key = CacheKey(text, settings);
    if (auto it = faces->strings.find(key); it != faces->strings.end()) {
        if (it->second.text == text) {
            faces->recent.splice(faces->recent.begin(), faces->recent, it->second.recent);
            return it->second.texture;
        }
        // Another text with the same hash: this one takes the entry's place.
        faces->recent.erase(it->second.recent);
        faces->strings.erase(it);
    }
    TTF_Font* face = faces->Get(settings.pixelSize, settings.style);
    const TextLayout layout = LayOut(face, text, settings);
    const int width = std::max(1, static_cast<int>(std::ceil(layout.Width())));
    const int height = std::max(1, static_cast<int>(std::ceil(layout.Height())));
    auto texture = Texture::Create(width, height, Color::Clear());
    texture->name = "text";
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.Lines().size() && face != nullptr; ++i) {
        const TextLine& line = layout.Lines()[i];
        std::string prefix;
        for (const TextRun& run : line.runs) {
            // Each run starts where the line's text up to it ends, so kerning within runs is kept.
            int x = 0;
            int h = 0;
            if (!prefix.empty()) TTF_SizeUTF8(face, prefix.c_str(), &x, &h);
            prefix += run.text;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.text.c_str(), white);
            if (surface == nullptr) continue;
            Composite(*texture, surface, static_cast<int>(std::lround(line.x)) + x, static_cast<int>(std::lround(layout.LineTop(i))),
                      run.color);
            SDL_FreeSurface(surface);
        }
    }
    texture->Apply();
    faces->recent.push_front(key);
    faces->strings.emplace(key, Faces::CachedString{std::string(text), texture, faces->recent.begin()});
    if (faces->strings.size() > StringCacheCapacity) {
        faces->strings.erase(faces->recent.back());
        faces->recent.pop_back();
    }
    return texture;
}

}  // namespace Engine
