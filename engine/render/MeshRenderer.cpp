#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Engine {

void MeshRenderer::Draw(const RenderContext& context, DrawList& list) {
    if (!mesh || mesh->triangles.empty() || !mesh->IsValid()) return;
    const Material& shared = *SharedMaterial();
    const Affine2D toScreen = context.worldToScreen * LocalToWorld();
    const bool hasUv = mesh->uv.size() == mesh->vertices.size();
    const bool hasColors = mesh->colors.size() == mesh->vertices.size();
    const Vector2 offset = shared.DrawOffset();
    const Vector2 scale = shared.mainTextureScale;
    std::vector<DrawVertex> triangles;
    triangles.reserve(mesh->triangles.size());
    for (const int index : mesh->triangles) {
        const auto i = static_cast<std::size_t>(index);
        const Vector2 uv = hasUv ? Vector2::Scale(mesh->uv[i], scale) + offset : Vector2{};
        const Color color = hasColors ? mesh->colors[i] * shared.color : shared.color;
        triangles.push_back({toScreen.Apply(mesh->vertices[i].XY()), uv, color});
    }
    list.AddTriangles(shared.mainTexture.get(), triangles);
}

}  // namespace Engine
