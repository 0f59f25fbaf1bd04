#include "puzzle/scene/CameraController.h"

#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/hud/UIGame.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

// The camera's part of the scene's state: the instance and its running shakes.
struct CameraState {
    Engine::Ref<CameraController> cameraController;
    Engine::TweenCase shakeTweenCase;
    Engine::TweenCase uiShakeTweenCase;
};

CameraState& State() { return Engine::SceneState<CameraState>(); }

}  // namespace

CameraController* CameraController::Instance() { return State().cameraController.Get(); }

void CameraController::Awake() { State().cameraController = this; }

void CameraController::OnDestroy() {
    // Teardown looks the state up without making it: it may already have gone with the scene.
    if (CameraState* state = Engine::FindSceneState<CameraState>()) {
        state->shakeTweenCase.Kill();
        state->uiShakeTweenCase.Kill();
    }
}

void CameraController::ShakeCombo() {
    if (const CameraController* camera = Instance()) Shake(camera->comboShakeMagnitude, camera->comboShakeDuration);
}

void CameraController::Shake(float magnitude, float duration) {
    CameraController* camera = Instance();
    if (camera == nullptr) return;
    CameraState& state = State();
    state.shakeTweenCase.Complete();
    state.uiShakeTweenCase.Complete();

    Engine::Ref<CameraController> shaken = camera;
    state.shakeTweenCase = Engine::Tween::Shake(*camera, camera->GetTransform().LocalPosition(), magnitude, duration, [shaken](Engine::Vector3 at) {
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
    state.uiShakeTweenCase = Engine::Tween::Shake(*page, {rest.x, rest.y, 0.0f}, magnitude * unitsPerWorld, duration, [pageRect](Engine::Vector3 at) {
        if (pageRect) pageRect->SetAnchoredPosition(at.XY());
    });
}

}  // namespace Velmora::BlockGame
