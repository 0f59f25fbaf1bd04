#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

// 9-slice borders in texture pixels, measured inwards from each edge of the sprite's rect.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture with a pivot and a pixels-per-unit scale. The rect is in texture pixels
// from the lower-left corner; the pivot is normalised within the rect ((0.5, 0.5) is the centre).
// Immutable once made; shared between renderers.
class Sprite {
public:
    // Throws std::invalid_argument("Sprite needs a texture") for a null texture and
    // std::invalid_argument("Sprite rect must lie inside its texture") for a rect outside it;
    // pixelsPerUnit at or below zero throws std::invalid_argument("Sprite pixels per unit must be positive").
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           SpriteBorder border = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {}) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    }
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                               SpriteBorder border = {}, Vector2 pivot = {0.5f, 0.5f});

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    Rect GetRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    SpriteBorder Border() const { return border; }
    // Size in world units (rect size / pixels per unit).
    Vector2 Size() const { return rect.Size() / pixelsPerUnit; }
    // The rect in normalised texture coordinates.
    Rect UvRect() const;

    std::string name;

private:
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    SpriteBorder border;
};

}  // namespace Engine
