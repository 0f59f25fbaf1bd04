/*
 * Binds a canvas to a camera in two steps: Awake finds the canvas, configures it and keeps a
 * reference, and Start uses that reference to set the sorting layer. Without a canvas both do
 * nothing more.
 */
#include "foundation/utils/UICameraFinder.h"

#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/logging/Debug.h"
#include "foundation/utils/LayerMaskExtensions.h"

namespace Velmora::Core {

Engine::Camera* UICameraFinder::FindCamera() const {
    if (searchMode == SearchMode::MainCamera) return Engine::Camera::Main();
    for (Engine::Camera* camera : Engine::SceneManager::Instance().FindObjectsOfType<Engine::Camera>(true)) {
        if (searchMode == SearchMode::Tag && camera->tag == tagText) return camera;
        // The layer field is read as a mask: 5 has bits 0 and 2 set, so it matches layers 0 and 2,
        // and also layer 5 by equality.
        if (searchMode == SearchMode::Layer && LayerMaskExtensions::IsInLayerMask(layer, camera->GetObject().Layer())) return camera;
    }
    return nullptr;
}

void UICameraFinder::Awake() {
    Engine::Canvas* found = GetObject().GetComponent<Engine::Canvas>();
    canvas = found;
    if (found == nullptr) return;
    if (preserveScale) initialScale = GetTransform().LocalScale();
    found->SetRenderMode(canvasRenderMode);
    found->SetPlaneDistance(planeDistance);
    found->SetWorldCamera(FindCamera());
    // Restoring comes after the three canvas setters, so a scale change they cause does not last.
    if (preserveScale) GetTransform().SetLocalScale(initialScale);
    if (found->WorldCamera() == nullptr) {
        Debug::LogFormat(
            "<color=#ffa500>UICAMERAFINDER</color> Could not find appropriate camera for {0} and using MainCamera as fallback!",
            GetObject().Name());
        found->SetWorldCamera(Engine::Camera::Main());
    }
}

void UICameraFinder::Start() {
    if (Engine::Canvas* found = canvas.Get()) found->SetSortingLayerName(sortingLayer);
}

}  // namespace Velmora::Core
