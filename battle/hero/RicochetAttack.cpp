/*
 * Steers toward the target's current position each frame and deals one hit when the trigger meets
 * that target. A vanished target, or coming within ArrivalDistance of it, also ends the
 * projectile.
 */
#include "battle/hero/RicochetAttack.h"

#include "battle/enemies/Enemy.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace Velmora::Battle {

void RicochetAttack::Setup(std::shared_ptr<Stats::Stat> damage_, std::shared_ptr<Stats::Stat> ricochet_, Enemy& target_) {
    damage = std::move(damage_);
    ricochet = std::move(ricochet_);
    target = target_;
}

void RicochetAttack::Update() {
    Enemy* aim = target.Get();
    if (aim == nullptr) {
        Engine::Object::Destroy(&GetObject());
        return;
    }
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 to = aim->GetTransform().Position();
    const Engine::Vector3 delta = to - t.Position();
    const float distance = delta.Magnitude();
    const float step = speed * Engine::Time::DeltaTime();
    // A step that would reach or pass the target lands exactly on it, which also keeps a zero
    // distance out of the division.
    t.SetPosition(distance <= step ? to : t.Position() + delta * (step / distance));
    if ((to - t.Position()).Magnitude() < ArrivalDistance) Engine::Object::Destroy(&GetObject());
}

void RicochetAttack::OnTriggerEnter2D(Engine::Collider2D& other) {
    Enemy* aim = target.Get();
    if (spent || aim == nullptr || &other.GetObject() != &aim->GetObject() || aim->IsDead()) return;
    spent = true;
    // Ricochet is a percentage of the damage: 20 damage with 30 ricochet deals 6.
    const float hit = damage && ricochet ? damage->TotalValue() * ricochet->TotalValue() / 100.0f : 0.0f;
    aim->TakeDamage(hit, true);
    Engine::Object::Destroy(&GetObject());
}

}  // namespace Velmora::Battle
