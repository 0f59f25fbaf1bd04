#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "shell/effects/FloatingTextBaseBehavior.h"

namespace Velmora::BlockGame {

// A text that drifts by `offset` over `time` (with `easing`) while its scale follows
// `scaleCurve` (times its own scale and the multiplier) over `scaleTime`; when both are over it
// goes back to its pool. Scaled game time. Main thread.
class FloatingTextBehavior final : public FloatingTextBaseBehavior {
public:
    struct Settings {
        Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
        float time = 1.0f;
        Engine::Ease::Type easing = Engine::Ease::Type::OutQuad;
        float scaleTime = 0.3f;
        // Without a curve the scale stays at its own value times the multiplier.
        std::shared_ptr<const Engine::AnimationCurve> scaleCurve;
    };

    void SetSettings(Settings value) { settings = std::move(value); }
    const Settings& GetSettings() const { return settings; }

    void Activate(const std::string& text, float scaleMultiplier, Engine::Color color) override;

private:
    Settings settings;
};

}  // namespace Velmora::BlockGame
