#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"

namespace Engine {

// The frame's draw commands in drawing order (later commands cover earlier ones), built by the
// renderer's world pass and then by the overlay (UI) passes. Clip rects nest: a pushed clip is
// intersected with the one already in force and applies to every command added until popped.
class DrawList {
public:
    void Clear();

    // Corners in order lower-left, lower-right, upper-right, upper-left; the uv rect maps onto them.
    void AddQuad(const Texture* texture, Rect uv, const std::array<Vector2, 4>& corners, Color color);
    // A quad whose uv rect may run past [0, 1] on a repeating texture: it is cut where the uv
    // crosses whole numbers, so each piece samples inside the texture (devices need not wrap).
    void AddWrappedQuad(const Texture* texture, Rect uv, const std::array<Vector2, 4>& corners, Color color);
    // An axis-aligned rectangle in screen pixels.
    void AddRect(const Texture* texture, Rect uv, Rect screenRect, Color color);
    // Plain colour rectangle.
    void AddFilledRect(Rect screenRect, Color color) { AddRect(nullptr, Rect{0, 0, 1, 1}, screenRect, color); }
    // Triangles given three vertices at a time; a count that is not a multiple of three drops the tail.
    void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices);

    void PushClip(Rect screenRect);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    std::size_t Size() const { return commands.size(); }
    bool Empty() const { return commands.empty(); }

    // The same commands and vertices (texture contents are not compared).
    bool operator==(const DrawList& other) const { return commands == other.commands && vertices == other.vertices; }

private:
    void ApplyClip(DrawCommand& command) const;

    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<Rect> clipStack;
};

}  // namespace Engine
