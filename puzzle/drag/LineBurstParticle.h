#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/TweenCase.h"
#include "shell/effects/ParticleBehaviour.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// The burst of a cleared line, on the "Line Thrake" effect: a bright bar grows along the line and
// fades, then the line's outline flashes and sparks spray from both sides. Authored long along
// its local y; rows turn it across (only the turn about z of the Euler angles shows, the game
// being flat). The effect is a pooled copy: every Activate starts afresh. Main thread.
class LineBurstParticle final : public ParticleBehaviour {
public:
    static constexpr float BarGrowTime = 0.3f;
    static constexpr float BarFadeTime = 0.4f;
    static constexpr float FlashDelay = 0.1f;
    static constexpr float FlashFadeTime = 0.5f;

    // Authored with the effect template.
    Engine::Ref<Engine::ParticleSystem> leftParticle;
    Engine::Ref<Engine::ParticleSystem> rightParticle;
    Engine::Ref<Engine::SpriteRenderer> lineRenderer;
    Engine::Ref<Engine::SpriteRenderer> outlineRenderer;
    Engine::Vector3 horizontalRotation{0.0f, 90.0f, -90.0f};
    Engine::Vector3 verticalRotation{-90.0f, 0.0f, 0.0f};

    // The effect has been placed at the line's centre.
    // Sized to the board's line (a unit cell on an 8 × 8 area without one).
    void Activate(Engine::Color color, bool isHorizontal, const LevelRepresentation* board);

private:
    void KillTweens();

    Engine::TweenCase barGrowTween;
    Engine::TweenCase barFadeTween;
    Engine::TweenCase flashTween;
    Engine::TweenCase flashFadeTween;
};

}  // namespace Velmora::BlockGame
