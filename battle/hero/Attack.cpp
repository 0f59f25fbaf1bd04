/*
 * Moves the projectile by speed times frame time along its direction and settles its single hit.
 * The trigger callback records the enemy, tells the OnHit listeners, deals the damage and then
 * destroys the projectile's object.
 */
#include "battle/hero/Attack.h"

#include "battle/enemies/Enemy.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace Velmora::Battle {

void Attack::Setup(std::shared_ptr<Stats::Stat> damage_, std::shared_ptr<Stats::Stat> ricochet_, Engine::Vector3 direction_) {
    damage = std::move(damage_);
    ricochet = std::move(ricochet_);
    direction = direction_;
}

void Attack::Update() {
    Engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + direction * (speed * Engine::Time::DeltaTime()));
    if (t.Position().x > StripEndX) Engine::Object::Destroy(&GetObject());
}

void Attack::OnTriggerEnter2D(Engine::Collider2D& other) {
    // One hit per projectile, even when it touches two enemies in one step.
    if (spent) return;
    Enemy* enemy = other.GetObject().GetComponent<Enemy>();
    if (enemy == nullptr || enemy->IsDead()) return;
    spent = true;
    enemyHit = enemy;
    // Raised with enemyHit already set and before the damage, so a listener can read EnemyHit
    // while this hit has not yet landed.
    OnHit.Raise(this);
    enemy->TakeDamage(damage ? damage->TotalValue() : 0.0f, true);
    if (enemy->IsDead()) OnKillEnemy.Raise();
    Engine::Object::Destroy(&GetObject());
}

}  // namespace Velmora::Battle
