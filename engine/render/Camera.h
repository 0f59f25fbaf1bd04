#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking along +z. orthographicSize is half the view's height in world
// units; the view covers the camera's viewport (normalised, of the screen). Screen points are
// pixels from the lower-left corner of the screen; their z is the distance in front of the
// camera. Cameras draw in ascending depth. The enabled cameras are kept by the current runtime,
// so Main and AllCameras see only that runtime's. Main thread only.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main();
    // Every enabled camera, by depth (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();
    // The same into a list the caller keeps, so a frame allocates nothing.
    static void AllCameras(std::vector<Camera*>& into);

    ~Camera() override;

    void OnEnable() override;
    void OnDisable() override;

    // The view in screen pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the view.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Vector3 Forward() const { return {0, 0, 1}; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // A ray along +z from the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0}); }
    // The map from world (x, y) to screen pixels.
    Affine2D WorldToScreenMatrix() const;

    float orthographicSize = 5.0f;
    float depth = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect viewport{0, 0, 1, 1};
    std::string tag = MainCameraTag;
};

}  // namespace Engine
