/*
 * Moves an enemy to the left, takes its damage and carries out its death. Init must run first, as
 * damage is ignored until a health record exists. All damage, Kill included, goes through
 * TakeDamage, which starts the death at most once per Init.
 */
#include "battle/enemies/Enemy.h"

#include "battle/enemies/HealthBar.h"
#include "battle/hud/FloatingDamageText.h"
#include "battle/time/TimeService.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Time.h"

namespace Velmora::Battle {

using Stats::ResourcedStat;
using Stats::Stat;

void Enemy::Init(const Character::CharacterStatsPrimitive& enemyStats, float xp_) {
    // The starting health is also the cap, so 40 health hit for 10 sets the bar to 30 / 40 = 0.75.
    health = std::make_shared<ResourcedStat>(enemyStats.Health, false, 0.0f, enemyStats.Health);
    damage = std::make_shared<Stat>(enemyStats.AttackDamage, false, 0.0f, enemyStats.AttackDamage);
    xp = xp_;
    deathStarted = false;
    if (HealthBar* bar = healthBar.Get()) bar->SetSize(health->TotalValue() / health->MaxCap());
}

void Enemy::Update() {
    // At speed 0.5, a frame of 0.02 s and time scale 1, the step is 0.01; a scale of 0 stops the
    // enemy.
    const float step = moveSpeed * Engine::Time::DeltaTime() * TimeService::CurrentTimeScale();
    GetTransform().SetPosition(GetTransform().Position() + Engine::Vector3{-1.0f, 0.0f, 0.0f} * step);
}

void Enemy::SetTrigger(const char* trigger) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

void Enemy::TakeDamage(float amount, bool showDamageText) {
    // A dead enemy dies once: a late hit or contact must not raise its death again.
    if (!health || deathStarted) return;
    health->SetCurrentValue(health->CurrentValue() - amount);
    if (HealthBar* bar = healthBar.Get()) bar->SetSize(health->CurrentValue() / health->MaxCap());
    if (showDamageText) {
        if (FloatingDamageText* text = floatingDamageText.Get()) text->ShowDamage(amount);
    }
    if (health->CurrentValue() <= 0.0f) {
        Die();
        return;
    }
    if (HealthBar* bar = healthBar.Get()) bar->GetObject().SetActive(true);
    SetTrigger("Damage");
}

// An enemy without a health record counts as dead.
bool Enemy::IsDead() const { return !health || health->CurrentValue() <= health->MinCap(); }

void Enemy::Kill() { TakeDamage(Health(), false); }

void Enemy::Die() {
    // Set before the event, so a listener that deals damage again is turned away by the guard in
    // TakeDamage.
    deathStarted = true;
    SetTrigger("Death");
    OnEnemyDied.Raise(this);
    if (auto* collider = GetObject().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    if (HealthBar* bar = healthBar.Get()) bar->GetObject().SetActive(false);
    // Hosted by the enemy: an unloaded scene ends the wait with the object.
    Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
        // The object outlives its death by this delay, with its collider already off.
        co_await Engine::Delay(delayToDestroySeconds, token);
        Engine::Object::Destroy(&GetObject());
    });
}

}  // namespace Velmora::Battle
