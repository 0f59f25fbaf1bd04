#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/screen/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      sortingLayerName(other.sortingLayerName),
      scaleFactor(other.scaleFactor) {}

void Canvas::Awake() { RectTransform::Of(GetObject()); }

void Canvas::OnEnable() { enableSequence = UiSystem::Current().AddCanvas(*this); }

void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(*this); }

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent == nullptr || parent->GetObject().GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas&>(*this).RootCanvas()); }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* above = t->GetObject().GetComponent<Canvas>()) root = above;
    }
    return *root;
}

Camera* Canvas::EffectiveCamera() const {
    const Canvas& root = RootCanvas();
    return root.renderMode == CanvasRenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = EffectiveCamera()) return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const CanvasScaler* scaler = root.GetObject().GetComponent<CanvasScaler>();
    if (scaler != nullptr && scaler->Enabled()) return scaler->ComputeScale(root.PixelRect().Size());
    return root.scaleFactor;
}

float Canvas::ReferencePixelsPerUnit() const {
    const CanvasScaler* scaler = RootCanvas().GetObject().GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ReferencePixelsPerUnit() : 100.0f;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (const Camera* camera = EffectiveCamera()) return camera->WorldToScreenPoint(world).XY();
    return world.XY();
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    if (const Camera* camera = EffectiveCamera()) return camera->ScreenToWorldPoint({screen.x, screen.y, RootCanvas().planeDistance});
    return {screen.x, screen.y, RootCanvas().GetTransform().Position().z};
}

Canvas::Placement Canvas::RootPlacement() const {
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    Placement placement;
    placement.size = pixels.Size() / scale;
    if (const Camera* camera = EffectiveCamera()) {
        placement.center = camera->ScreenToWorldPoint({pixels.Center().x, pixels.Center().y, planeDistance});
        placement.rotation = camera->GetTransform().Rotation();
        placement.unitScale = scale / camera->PixelsPerUnit();
    } else {
        placement.center = {pixels.Center().x, pixels.Center().y, GetTransform().Position().z};
        placement.unitScale = scale;
    }
    return placement;
}

}  // namespace Engine
