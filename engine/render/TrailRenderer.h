#pragma once

#include <deque>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Leaves a ribbon behind its moving object. A point is dropped each time the object has moved
// minVertexDistance since the last one and lives `time` seconds of game time. Along the ribbon,
// 0 is at the object and 1 at the oldest point: colour follows colorGradient, width goes from
// startWidth to endWidth (world units, times widthMultiplier).
class TrailRenderer : public Renderer {
public:
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(const RenderContext& context, DrawList& list) override;

    // Forgets every point.
    void Clear() { points.clear(); }
    // Stored points, the moving head not included.
    int PositionCount() const { return static_cast<int>(points.size()); }

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    Gradient colorGradient;
    std::shared_ptr<Texture> texture;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    void DropExpired(double now);

    std::deque<Point> points;
};

}  // namespace Engine
