/*
 * Watches the bar's size and, when it grows, takes the image's alpha from minAlpha to maxAlpha and
 * back along half a sine wave.
 */
#include "battle/hud/XP_Bar_Glow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Time.h"

namespace Velmora::Battle {

void XP_Bar_Glow::Update() {
    Engine::Scrollbar* bar = progressScrollbar.Get();
    Engine::Image* image = targetImage.Get();
    if (bar == nullptr || image == nullptr) return;
    const float value = bar->Size();
    // Growth during a pulse does not reset the timer, so the running pulse simply continues.
    if (value > lastValue) {
        isPulsing = true;
    } else if (!isPulsing) {
        image->SetColor(image->GetColor().WithAlpha(minAlpha));
        lastValue = value;
        return;
    }
    pulseTimer += Engine::Time::DeltaTime();
    // With a duration of 2, a timer of 0.5 gives progress 0.25 and a wave of about 0.71; the peak
    // is at 1.
    const float progress = pulseDuration > 0.0f ? std::clamp(pulseTimer / pulseDuration, 0.0f, 1.0f) : 1.0f;
    const float wave = std::clamp(std::sin(std::numbers::pi_v<float> * progress), 0.0f, 1.0f);
    image->SetColor(image->GetColor().WithAlpha(minAlpha + (maxAlpha - minAlpha) * wave));
    if (pulseTimer >= pulseDuration) {
        isPulsing = false;
        pulseTimer = 0.0f;
    }
    lastValue = value;
}

}  // namespace Velmora::Battle
