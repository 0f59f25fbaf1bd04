#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace Velmora::Battle {

// A glow over the experience bar that pulses once each time the bar grows.
class XP_Bar_Glow : public Engine::Component {
public:
    Engine::Ref<Engine::Scrollbar> progressScrollbar;
    Engine::Ref<Engine::Image> targetImage;
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    float pulseDuration = 2.0f;

    void Update() override;

private:
    float lastValue = 0.0f;
    float pulseTimer = 0.0f;
    bool isPulsing = false;
};

}  // namespace Velmora::Battle
