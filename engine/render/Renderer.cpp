#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererRegistry.h"

namespace Engine {

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), material(other.material) {}

Renderer::~Renderer() {
    // Only a listed renderer is in its runtime's registry, and a listed one never outlives it.
    if (listIndex >= 0 && Runtime::HasCurrent()) RendererRegistry::Current().Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = value ? std::move(value) : std::make_shared<Material>();
}

Material& Renderer::GetMaterial() {
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

void Renderer::OnEnable() { RendererRegistry::Current().Add(*this); }

void Renderer::OnDisable() { RendererRegistry::Current().Remove(*this); }

void Renderer::UpdatePlacement() {
    // The transform keeps its world map and makes it again only after it or one above it moved.
    localToWorld = GetTransform().LocalToWorld();
    worldZ = GetTransform().WorldZ();
}

}  // namespace Engine
