#include "engine/ui/graphics/UiDrawContext.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

UiDrawContext::UiDrawContext(DrawList& list_, const Canvas& rootCanvas_, const Transform& transform, float groupAlpha_)
    : list(list_), rootCanvas(rootCanvas_), groupAlpha(groupAlpha_) {
    auto toScreen = [&](Vector2 local) { return rootCanvas.WorldToScreenPoint(transform.TransformPoint(local)); };
    localToScreen = Affine2D::FromPoints(toScreen({0, 0}), toScreen({1, 0}), toScreen({0, 1}));
}

Vector2 UiDrawContext::ToScreen(Vector2 local) const { return localToScreen.Apply(local); }

std::array<Vector2, 4> UiDrawContext::Corners(Rect local) const {
    return {ToScreen({local.x, local.y}), ToScreen({local.x + local.width, local.y}),
            ToScreen({local.x + local.width, local.y + local.height}), ToScreen({local.x, local.y + local.height})};
}

void UiDrawContext::AddQuad(const Texture* texture, Rect uv, Rect local, Color color) {
    list.AddQuad(texture, uv, Corners(local), color);
}

void UiDrawContext::AddWrappedQuad(const Texture* texture, Rect uv, Rect local, Color color) {
    list.AddWrappedQuad(texture, uv, Corners(local), color);
}

void UiDrawContext::AddTriangles(const Texture* texture, std::span<const Vector2> localPoints, std::span<const Vector2> uvs,
                                 Color color) {
    std::vector<DrawVertex> vertices;
    vertices.reserve(localPoints.size());
    for (std::size_t i = 0; i < localPoints.size() && i < uvs.size(); ++i) vertices.push_back({ToScreen(localPoints[i]), uvs[i], color});
    list.AddTriangles(texture, vertices);
}

}  // namespace Engine
