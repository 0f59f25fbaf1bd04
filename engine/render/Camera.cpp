#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/screen/Screen.h"

namespace Engine {

namespace {

// The enabled cameras of one runtime, in the order they were enabled (a runtime service).
struct EnabledCameraList {
    explicit EnabledCameraList(Runtime&) {}
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& EnabledCameras() { return Runtime::Current().GetService<EnabledCameraList>().cameras; }

}  // namespace

Camera::~Camera() {
    // A camera that was never enabled is in no list; one outliving its runtime has none left.
    if (!Runtime::HasCurrent()) return;
    if (EnabledCameraList* list = Runtime::Current().FindService<EnabledCameraList>()) std::erase(list->cameras, this);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = EnabledCameras();
    for (Camera* camera : cameras) {
        if (camera->tag == MainCameraTag) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    AllCameras(cameras);
    return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& into) {
    const std::vector<Camera*>& enabled = EnabledCameras();
    into.assign(enabled.begin(), enabled.end());
    // A handful of cameras: an insertion sort keeps equal depths in enabling order without the
    // buffer a stable sort takes.
    for (std::size_t i = 1; i < into.size(); ++i) {
        Camera* camera = into[i];
        std::size_t j = i;
        for (; j > 0 && into[j - 1]->depth > camera->depth; --j) into[j] = into[j - 1];
        into[j] = camera;
    }
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

int Camera::PixelWidth() const { return std::max(1, static_cast<int>(PixelRect().width + 0.5f)); }

int Camera::PixelHeight() const { return std::max(1, static_cast<int>(PixelRect().height + 0.5f)); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const float size = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    return PixelRect().height / (2.0f * size);
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Transform& transform = GetTransform();
    const Rect r = PixelRect();
    const float ppu = PixelsPerUnit();
    return Affine2D::Translation(r.Center()) * Affine2D::Scaling({ppu, ppu}) * Affine2D::Rotation(-transform.Rotation()) *
           Affine2D::Translation(-transform.Position().XY());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = WorldToScreenMatrix().Apply(world.XY());
    return {p.x, p.y, world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& transform = GetTransform();
    const Rect r = PixelRect();
    const float ppu = PixelsPerUnit();
    const Vector2 local = (Vector2{screen.x, screen.y} - r.Center()) / ppu;
    const Vector2 world = Affine2D::Rotation(transform.Rotation()).Apply(local) + transform.Position().XY();
    return {world.x, world.y, transform.Position().z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const Rect r = PixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport_) const {
    const Rect r = PixelRect();
    return ScreenToWorldPoint({r.x + viewport_.x * r.width, r.y + viewport_.y * r.height, viewport_.z});
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), Forward()};
}

}  // namespace Engine
