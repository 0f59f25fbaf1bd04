#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    if (!IsValid()) return;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        const Vector3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    float x0 = vertices.front().x, x1 = x0, y0 = vertices.front().y, y1 = y0;
    for (const Vector3& v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertices.size(); });
}

float Mesh::Area() const {
    if (!IsValid()) return 0.0f;
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[static_cast<std::size_t>(triangles[i])];
        const Vector3 b = vertices[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3 c = vertices[static_cast<std::size_t>(triangles[i + 2])];
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    normals.clear();
    triangles.clear();
}

}  // namespace Engine
