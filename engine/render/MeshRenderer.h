#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws a mesh at the object's transform, textured by the material's texture (plain colour
// without one) and tinted by the material's colour times the vertex colours. An invalid mesh
// (an index out of range) draws nothing.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    void Draw(const RenderContext& context, DrawList& list) override;

private:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
