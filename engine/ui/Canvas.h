#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Engine {

enum class CanvasRenderMode {
    // Over the whole screen; world units of its objects are screen pixels.
    ScreenSpaceOverlay,
    // Over a camera's view, lying planeDistance in front of it; its objects live in that
    // camera's world, so world positions of UI and scene objects can be mixed. Without a
    // camera it behaves as an overlay.
    ScreenSpaceCamera,
};

// The root of a tree of UI objects that draws and takes pointer hits. Canvases with a camera
// draw before overlays; within those, by sorting order, then by the order they were enabled. A
// nested canvas draws inside its parent's unless it overrides the sorting; disabling any canvas
// hides its whole subtree. Its scale comes from a CanvasScaler on the root canvas. A canvas
// object always carries a RectTransform; a root canvas drives it. Main thread.
class Canvas final : public Component {
public:
    struct Placement {
        Vector3 center;
        float rotation = 0.0f;
        // World units per canvas unit.
        float unitScale = 1.0f;
        Vector2 size;
    };

    Canvas() = default;
    Canvas(const Canvas& other);

    CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode value) { renderMode = value; }
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    // The named sorting layer the canvas draws in ("Default").
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    // The scale used when the root canvas has no enabled CanvasScaler.
    void SetScaleFactor(float value) { scaleFactor = value > 0.0f ? value : 1.0f; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Screen pixels per canvas unit, from the root canvas.
    float ScaleFactor() const;
    // Sprite pixels per canvas unit at a sprite's own pixels per unit (the scaler's setting, 100 by default).
    float ReferencePixelsPerUnit() const;
    // The screen pixels the root canvas covers.
    Rect PixelRect() const;
    // The camera drawing the root canvas, or null for an overlay.
    Camera* EffectiveCamera() const;
    // True for a canvas that draws on its own: a root, or a nested one that overrides sorting.
    bool DrawsOnItsOwn() const { return IsRootCanvas() || overrideSorting; }
    uint64_t EnableSequence() const { return enableSequence; }

    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // Where a root canvas puts its own object.
    Placement RootPlacement() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    float scaleFactor = 1.0f;
    uint64_t enableSequence = 0;
};

}  // namespace Engine
