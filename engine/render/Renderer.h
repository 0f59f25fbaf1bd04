#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace Engine {

// Base of every component that draws in the world (sprites, meshes, trails, particles, world
// text). While active and enabled it is listed for the renderer, which draws all of them by
// sortingOrder (lower first), then farther from the camera (larger z) first, then in the order
// they were enabled. Main thread only.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    // The material shared with copies of this renderer; never null.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own material: when the material is shared (with copies of this renderer
    // or with whoever set it), it is copied first, so a change made through it affects this
    // renderer only.
    Material& GetMaterial();

    // Adds this renderer's draw commands for one camera.
    virtual void Draw(const RenderContext& context, DrawList& list) = 0;

    // Derived components that override these call the base first.
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;

    // Registration order (the last tie-break of sorting); set while listed.
    uint64_t ListedSequence() const { return sequence; }

    // Reads the object's placement once for the frame being drawn: its local-to-world map in
    // the xy plane and its world z. The renderer calls it before Draw.
    void UpdatePlacement();
    float WorldZ() const { return worldZ; }

protected:
    // The local-to-world map read by the last UpdatePlacement.
    const Affine2D& LocalToWorld() const { return localToWorld; }

private:
    friend class RendererRegistry;

    std::shared_ptr<Material> material = std::make_shared<Material>();
    int listIndex = -1;
    uint64_t sequence = 0;
    Affine2D localToWorld;
    float worldZ = 0.0f;
};

}  // namespace Engine
