/*
 * Links three events of the hero to pulses of three icons. Start and OnDestroy subscribe and
 * unsubscribe the same handlers, so the two lists must be kept alike. A pulse is a chain of two
 * tweens, the second started when the first completes.
 */
#include "battle/hud/StatsIconScaler.h"

#include "engine/tween/Tween.h"

namespace Velmora::Battle {

void StatsIconScaler::Start() {
    if (Battle::Warrior* hero = warrior.Get()) {
        hero->OnHealReceived.Subscribe(this, &StatsIconScaler::PulseHealth);
        hero->OnXpReceived.Subscribe(this, &StatsIconScaler::PulseXp);
        hero->OnAmmoReceived.Subscribe(this, &StatsIconScaler::PulseAmmo);
    }
}

void StatsIconScaler::OnDestroy() {
    if (Battle::Warrior* hero = warrior.Get()) {
        hero->OnHealReceived.Unsubscribe(this, &StatsIconScaler::PulseHealth);
        hero->OnXpReceived.Unsubscribe(this, &StatsIconScaler::PulseXp);
        hero->OnAmmoReceived.Unsubscribe(this, &StatsIconScaler::PulseAmmo);
    }
}

// Grows the icon from whatever scale it has now to scaleUpFactor, then brings it to scale 1. With
// the defaults that is 0.15 up to 1.3 and 0.15 back.
void StatsIconScaler::Pulse(const Engine::Ref<Engine::Object>& icon) {
    Engine::Object* target = icon.Get();
    if (target == nullptr) return;
    const float half = animationDuration / 2.0f;
    const Engine::Vector3 up = Engine::Vector3::One() * scaleUpFactor;
    Engine::Ref<Engine::Object> ref = icon;
    // Bound to the icon: a pulse never outlives it.
    Engine::Tween::To(
        *target, [ref] { return ref ? ref->GetTransform().LocalScale() : Engine::Vector3::One(); }, up, half,
        [ref](Engine::Vector3 scale) {
            if (ref) ref->GetTransform().SetLocalScale(scale);
        })
        .SetEasing(Engine::Ease::Type::OutQuad)
        .OnComplete([ref, half] {
            // The second tween dereferences the icon to bind to it, so it needs one that still
            // exists.
            if (!ref) return;
            Engine::Tween::To(
                *ref.Get(), [ref] { return ref ? ref->GetTransform().LocalScale() : Engine::Vector3::One(); }, Engine::Vector3::One(), half,
                [ref](Engine::Vector3 scale) {
                    if (ref) ref->GetTransform().SetLocalScale(scale);
                })
                .SetEasing(Engine::Ease::Type::InOutQuad);
        });
}

}  // namespace Velmora::Battle
