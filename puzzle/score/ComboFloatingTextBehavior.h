#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/particles/ParticleSystem.h"
#include "puzzle/score/FloatingTextMotion.h"
#include "shell/effects/ParticleCase.h"

namespace Velmora::BlockGame {

// A combo text: shown once, kept inside 96 % of the main camera's view width, with an optional
// splash of particles in its colour; it is destroyed (raising Completed first) once its motion
// has finished and the splash is over.
class ComboFloatingTextBehavior : public FloatingTextMotion {
public:
    // Authored with the text template; optional. It should not loop.
    Engine::Ref<Engine::ParticleSystem> splashParticleSystem;

    Engine::Event<> Completed;

    void Awake() override;
    void Activate(const std::string& text, Engine::Color color);
    void RepositionText();
    void OnDestroy() override;

private:
    void OnParticleDisabled();
    void OnMotionDone();
    void TryFinish();

    std::shared_ptr<ParticleCase> particleCase;
    bool isParticleDisabled = true;
    bool isMotionDone = false;
    bool isActive = false;
};

}  // namespace Velmora::BlockGame
