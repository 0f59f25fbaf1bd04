/*
 * Passes triggers and speed changes on to the animator and restarts the heal effect; a call whose
 * reference is empty does nothing.
 */
#include "battle/hud/CharacterVFXController.h"

namespace Velmora {

void CharacterVFXController::SetTrigger(const char* trigger) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void CharacterVFXController::PlayHealVfx() {
    if (Engine::Object* effect = healVfx.Get()) {
        // Activating the effect plays it; a running one starts over.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void CharacterVFXController::StopAnimation() {
    if (Engine::Animator* a = animator.Get()) {
        animationSpeed = a->speed;
        a->speed = 0.0f;
    }
}

void CharacterVFXController::ResumeAnimation() {
    // Without an earlier stop this sets the initial speed of 1.
    if (Engine::Animator* a = animator.Get()) a->speed = animationSpeed;
}

}  // namespace Velmora
