#include "puzzle/drag/RaycastController.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "puzzle/drag/InputController.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/input/IClickableObject.h"
#include "shell/effects/ParticlesController.h"
#include "shell/save/StringKey.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

const std::int32_t RaycastController::PARTICLE_CLICK_HASH = StringKey("Click");

void RaycastController::Init() { gameUI = UIController::GetPage<UIGame>(); }

void RaycastController::Update() {
    const Engine::InputAction* click = InputController::ClickAction();
    if (click == nullptr || !click->WasPressedThisFrame() || UIController::IsPopupOpened()) return;
    const UIGame* page = gameUI.Get();
    if (page == nullptr || !page->IsPageDisplayed()) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;

    const Engine::Ray ray = camera->ScreenPointToRay(InputController::MousePosition());
    if (const auto hit = Engine::Physics2D::GetRayIntersection(ray)) {
        if (const Engine::Collider2D* collider = hit->Collider()) {
            if (IClickableObject* clickable = collider->GetObject().GetComponent<IClickableObject>()) clickable->OnObjectClicked();
        }
    }
    if (clickParticle) {
        if (const auto effect = ParticlesController::PlayParticle(PARTICLE_CLICK_HASH)) effect->SetPosition(ray.origin);
    }
}

}  // namespace Velmora::BlockGame
