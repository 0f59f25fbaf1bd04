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
    return Rect::BoundsOf(vertices);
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
