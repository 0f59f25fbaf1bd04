#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    clipStack.clear();
}

void DrawList::ApplyClip(DrawCommand& command) const {
    if (clipStack.empty()) return;
    command.hasClip = true;
    command.clip = clipStack.back();
}

void DrawList::AddQuad(const Texture* texture, Rect uv, const std::array<Vector2, 4>& corners, Color color) {
    // Built whole and copied in once: quads are most of a frame's commands.
    DrawCommand command{texture, uv, corners, color, Rect{}, 0, 0, DrawCommand::Kind::Quad, false};
    ApplyClip(command);
    commands.push_back(command);
}

void DrawList::AddWrappedQuad(const Texture* texture, Rect uv, const std::array<Vector2, 4>& c, Color color) {
    if (uv.width <= 0 || uv.height <= 0) return;
    // A texture repeated more often than this is drawn as one piece rather than thousands.
    constexpr float MaxPieces = 256.0f;
    if ((std::ceil(uv.width) + 1.0f) * (std::ceil(uv.height) + 1.0f) > MaxPieces) {
        AddQuad(texture, uv, c, color);
        return;
    }
    // Position inside the quad for normalised (s, t), bilinear so any four corners work.
    auto at = [&](float s, float t) {
        return c[0] + (c[1] - c[0]) * s + (c[3] - c[0]) * t + (c[0] - c[1] + c[2] - c[3]) * (s * t);
    };
    const float u1 = uv.x + uv.width;
    const float v1 = uv.y + uv.height;
    for (float v = uv.y; v < v1;) {
        const float vCell = std::floor(v);
        const float vEnd = std::min(v1, vCell + 1.0f);
        for (float u = uv.x; u < u1;) {
            const float uCell = std::floor(u);
            const float uEnd = std::min(u1, uCell + 1.0f);
            const float s0 = (u - uv.x) / uv.width;
            const float s1 = (uEnd - uv.x) / uv.width;
            const float t0 = (v - uv.y) / uv.height;
            const float t1 = (vEnd - uv.y) / uv.height;
            AddQuad(texture, Rect{u - uCell, v - vCell, uEnd - u, vEnd - v}, {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)}, color);
            u = uEnd;
        }
        v = vEnd;
    }
}

void DrawList::AddRect(const Texture* texture, Rect uv, Rect r, Color color) {
    const float x1 = r.x + r.width;
    const float y1 = r.y + r.height;
    AddQuad(texture, uv, {Vector2{r.x, r.y}, Vector2{x1, r.y}, Vector2{x1, y1}, Vector2{r.x, y1}}, color);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> triangleVertices) {
    const std::size_t count = triangleVertices.size() / 3 * 3;
    if (count == 0) return;
    DrawCommand& command = commands.emplace_back();
    command.kind = DrawCommand::Kind::Triangles;
    command.texture = texture;
    command.firstVertex = static_cast<uint32_t>(vertices.size());
    command.vertexCount = static_cast<uint32_t>(count);
    ApplyClip(command);
    vertices.insert(vertices.end(), triangleVertices.begin(), triangleVertices.begin() + static_cast<std::ptrdiff_t>(count));
}

void DrawList::PushClip(Rect screenRect) {
    clipStack.push_back(clipStack.empty() ? screenRect : clipStack.back().Intersect(screenRect));
}

void DrawList::PopClip() {
    if (!clipStack.empty()) clipStack.pop_back();
}

}  // namespace Engine
