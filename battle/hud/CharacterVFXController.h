#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/Animator.h"

namespace Velmora {

// The hero's visual: animation triggers, the heal effect and the pause's stop and resume of the
// animation speed.
class CharacterVFXController : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Object> healVfx;

    void PlayIdleAnimation() { SetTrigger("Idle"); }
    void PlayRunAnimation() { SetTrigger("Run"); }
    void PlayDamageAnimation() { SetTrigger("Damage"); }
    void PlayDeathAnimation() { SetTrigger("Death"); }
    void PlayAttackAnimation() { SetTrigger("Attack"); }
    void PlayHealVfx();
    // Remembers the speed and stops; resume restores the remembered speed.
    void StopAnimation();
    void ResumeAnimation();

private:
    void SetTrigger(const char* trigger);

    float animationSpeed = 1.0f;
};

}  // namespace Velmora
