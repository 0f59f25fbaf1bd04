#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail re-enabled elsewhere must not draw a streak from where it was.
    points.clear();
}

void TrailRenderer::DropExpired(double now) {
    while (!points.empty() && now - points.front().born > static_cast<double>(time)) points.pop_front();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::TimeSinceStartAsDouble();
    DropExpired(now);
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance) points.push_back({here, now});
}

void TrailRenderer::Draw(const RenderContext& context, DrawList& list) {
    // The ribbon's centre line, newest first: the object itself, then the points.
    std::vector<Vector2> line;
    line.reserve(points.size() + 1);
    if (emitting) line.push_back(GetTransform().Position().XY());
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        const Vector2 p = it->position.XY();
        if (line.empty() || (p - line.back()).SqrMagnitude() > 1e-10f) line.push_back(p);
    }
    if (line.size() < 2) return;

    std::vector<float> along(line.size(), 0.0f);
    for (std::size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(line[i - 1], line[i]);
    const float length = along.back() > 0 ? along.back() : 1.0f;
    const Color tint = SharedMaterial()->color;

    std::vector<DrawVertex> edge(line.size() * 2);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector2 ahead = line[i == 0 ? 0 : i - 1];
        const Vector2 behind = line[i + 1 < line.size() ? i + 1 : i];
        const Vector2 direction = (ahead - behind).Normalized();
        const Vector2 normal{-direction.y, direction.x};
        const float t = along[i] / length;
        const float halfWidth = 0.5f * widthMultiplier * Mathf::LerpUnclamped(startWidth, endWidth, t);
        const Color color = colorGradient.Evaluate(t) * tint;
        edge[i * 2] = {context.worldToScreen.Apply(line[i] + normal * halfWidth), {t, 1}, color};
        edge[i * 2 + 1] = {context.worldToScreen.Apply(line[i] - normal * halfWidth), {t, 0}, color};
    }
    std::vector<DrawVertex> triangles;
    triangles.reserve((line.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const DrawVertex& a = edge[i * 2];
        const DrawVertex& b = edge[i * 2 + 1];
        const DrawVertex& c = edge[i * 2 + 2];
        const DrawVertex& d = edge[i * 2 + 3];
        triangles.insert(triangles.end(), {a, b, c, b, d, c});
    }
    list.AddTriangles(texture.get(), triangles);
}

}  // namespace Engine
