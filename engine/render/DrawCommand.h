#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Texture;

// One vertex of a triangle-list command, in screen pixels from the lower-left corner.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color;

    bool operator==(const DrawVertex&) const = default;
};

// One thing to draw, in screen space (pixels from the lower-left corner of the window).
// A quad has four corners (lower-left, lower-right, upper-right, upper-left of the uv rect)
// and one colour; a triangle list refers to a range of its draw list's vertices. A null
// texture draws plain colour. The texture pointer is valid only while the frame is drawn.
struct DrawCommand {
    enum class Kind : uint8_t { Quad, Triangles };

    // Widest first, so a frame's thousands of commands carry no padding between fields.
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    std::array<Vector2, 4> corners{};
    Color color = Color::White();
    // Screen-space scissor rect (UI masks); hasClip false draws unclipped.
    Rect clip;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    Kind kind = Kind::Quad;
    bool hasClip = false;

    // Same fields: the same drawing, as long as the textures' pixels are the same too.
    bool operator==(const DrawCommand&) const = default;
};

}  // namespace Engine
