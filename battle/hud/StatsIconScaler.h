/*
 * Gives each kind of gain its own handler, which only picks the icon and leaves the animation to
 * one shared method.
 */
#pragma once

#include "battle/hero/Warrior.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {

// Pulses the health, experience and ammunition icons when the hero receives each.
class StatsIconScaler : public Engine::Component {
public:
    Engine::Ref<Battle::Warrior> warrior;
    Engine::Ref<Engine::Object> healthIcon;
    Engine::Ref<Engine::Object> xpIcon;
    Engine::Ref<Engine::Object> ammoIcon;
    // An absolute scale, not a factor on the icon's own; the pulse ends at scale 1.
    float scaleUpFactor = 1.3f;
    // Covers growth and return together, half for each.
    float animationDuration = 0.3f;

    void Start() override;
    void OnDestroy() override;

private:
    void Pulse(const Engine::Ref<Engine::Object>& icon);
    void PulseHealth() { Pulse(healthIcon); }
    void PulseXp() { Pulse(xpIcon); }
    void PulseAmmo() { Pulse(ammoIcon); }
};

}  // namespace Velmora::Battle
