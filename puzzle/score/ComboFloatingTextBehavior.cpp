#include "puzzle/score/ComboFloatingTextBehavior.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/logging/Debug.h"
#include "shell/effects/ParticlesController.h"

namespace Velmora::BlockGame {

void ComboFloatingTextBehavior::Awake() {
    FloatingTextMotion::Awake();
    if (Engine::ParticleSystem* splash = splashParticleSystem.Get()) {
        if (splash->main.loop) Debug::Log("Splash particle system should not loop.");
        isParticleDisabled = false;
    } else {
        isParticleDisabled = true;
    }
}

void ComboFloatingTextBehavior::Activate(const std::string& text, Engine::Color color) {
    isActive = true;
    isMotionDone = false;
    if (Engine::TextMesh* label = Text()) label->SetText(text);
    RepositionText();
    StartMotion(text, color, [this] { OnMotionDone(); });
    if (Engine::ParticleSystem* splash = splashParticleSystem.Get()) {
        particleCase = ParticlesController::PlayParticle(splash);
        if (particleCase) {
            Engine::Ref<ComboFloatingTextBehavior> self = this;
            particleCase->SetOnDisabled([self] {
                if (self) self->OnParticleDisabled();
            });
            particleCase->ApplyToParticles([color](Engine::ParticleSystem& system) { system.main.startColor = Engine::MinMaxColor(color); });
        } else {
            // No particles service to watch the splash: nothing would ever report its end.
            isParticleDisabled = true;
        }
    }
}

void ComboFloatingTextBehavior::RepositionText() {
    Engine::TextMesh* label = Text();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (label == nullptr || camera == nullptr) return;
    const float halfWidth = label->LocalSize().x * label->GetTransform().LossyScale().x / 2.0f;
    const float viewWidth = 0.96f * 2.0f * camera->orthographicSize * camera->Aspect();
    Engine::Vector3 position = GetTransform().Position();
    if (position.x + halfWidth > viewWidth / 2.0f) {
        position.x = viewWidth / 2.0f - halfWidth;
    } else if (position.x - halfWidth < -viewWidth / 2.0f) {
        position.x = -viewWidth / 2.0f + halfWidth;
    }
    GetTransform().SetPosition(position);
}

void ComboFloatingTextBehavior::OnParticleDisabled() {
    isParticleDisabled = true;
    TryFinish();
}

void ComboFloatingTextBehavior::OnMotionDone() {
    isMotionDone = true;
    TryFinish();
}

void ComboFloatingTextBehavior::TryFinish() {
    if (!isActive || !isParticleDisabled || !isMotionDone) return;
    isActive = false;
    Completed.Raise();
    Engine::Object::Destroy(&GetObject());
}

void ComboFloatingTextBehavior::OnDestroy() {
    isActive = false;
    if (Engine::ParticleSystem* splash = splashParticleSystem.Get()) splash->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    FloatingTextMotion::OnDestroy();
}

}  // namespace Velmora::BlockGame
