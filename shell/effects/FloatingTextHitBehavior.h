#pragma once

#include "shell/effects/FloatingTextBaseBehavior.h"

namespace Velmora::BlockGame {

// A hit number that lands: it appears enlarged by `startScale`, tipped back 70 degrees (drawn
// as the matching vertical squash, the game being flat) and turned 18 degrees to a random side;
// after `delay` it straightens over `time` and shrinks to its own scale over `scaleTime`, and
// `disableDelay` later it goes back to its pool. Scaled game time. Main thread.
class FloatingTextHitBehavior final : public FloatingTextBaseBehavior {
public:
    static constexpr float TiltDegrees = 70.0f;
    static constexpr float TurnDegrees = 18.0f;

    struct Settings {
        float startScale = 1.5f;
        float delay = 0.1f;
        float time = 0.3f;
        float scaleTime = 0.3f;
        float disableDelay = 0.4f;
    };

    void SetSettings(Settings value) { settings = value; }
    const Settings& GetSettings() const { return settings; }

    void Activate(const std::string& text, float scaleMultiplier, Engine::Color color) override;

private:
    Settings settings;
};

}  // namespace Velmora::BlockGame
