#include "puzzle/scene/CameraController.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/UIGame.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void CameraController::Awake() { cameraController = this; }

void CameraController::OnDestroy() {
    shakeTweenCase.Kill();
    uiShakeTweenCase.Kill();
}

void CameraController::ShakeCombo() {
    if (const CameraController* camera = Instance()) Shake(camera->comboShakeMagnitude, camera->comboShakeDuration);
}

void CameraController::Shake(float magnitude, float duration) {
    CameraController* camera = Instance();
    if (camera == nullptr) return;
    shakeTweenCase.Complete();
    uiShakeTweenCase.Complete();

    Engine::Ref<CameraController> shaken = camera;
    shakeTweenCase = Engine::Tween::Shake(*camera, camera->GetTransform().LocalPosition(), magnitude, duration, [shaken](Engine::Vector3 at) {
        if (shaken) shaken->GetTransform().SetLocalPosition(at);
    });

    UIGame* page = UIController::GetPage<UIGame>();
    if (page == nullptr) return;
    Engine::RectTransform& rect = Engine::RectTransform::Of(page->GetObject());
    // The page moves in its canvas's units: as many as one world unit holds.
    const Engine::Canvas* canvas = rect.GetCanvas();
    const float unitsPerWorld = canvas != nullptr && canvas->RootPlacement().unitScale > 0.0f ? 1.0f / canvas->RootPlacement().unitScale : 1.0f;
    Engine::Ref<Engine::RectTransform> pageRect = rect;
    const Engine::Vector2 rest = rect.AnchoredPosition();
    uiShakeTweenCase = Engine::Tween::Shake(*page, {rest.x, rest.y, 0.0f}, magnitude * unitsPerWorld, duration, [pageRect](Engine::Vector3 at) {
        if (pageRect) pageRect->SetAnchoredPosition(at.XY());
    });
}

}  // namespace Velmora::BlockGame
