#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {

// One piece of a 9-sliced sprite: where it goes and which part of the texture it shows.
struct SlicePiece {
    Rect destination;
    Rect uv;
};

// Cuts a sprite into up to nine pieces filling destination: the corners keep their size, the
// edges stretch along one axis and the centre along both. borderScale converts the sprite's
// border pixels into destination units (1 / pixelsPerUnit for world units). When the
// destination is smaller than the two borders of an axis, both borders shrink in proportion.
// Pieces of zero size are left out. Used by sprite renderers and UI images alike.
class NineSlice {
public:
    struct Pieces {
        std::array<SlicePiece, 9> pieces;
        int count = 0;

        const SlicePiece* begin() const { return pieces.data(); }
        const SlicePiece* end() const { return pieces.data() + count; }
    };

    static Pieces Build(const Sprite& sprite, Rect destination, float borderScale);
};

}  // namespace Engine
