#pragma once

#include <memory>

#include "battle/character/CharacterStats.h"
#include "battle/enemies/HealthBar.h"
#include "battle/hud/FloatingDamageText.h"
#include "battle/stats/ResourcedStat.h"
#include "battle/stats/Stat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/animation/Animator.h"

namespace Velmora::Battle {


// One spawned enemy: walks left at its speed times the battle's time scale, takes the hero's
// damage, and on death raises OnEnemyDied once, stops meeting anything and is removed after its
// delay. The death's delay lives with the enemy's object. Main thread.
class Enemy : public Engine::Component {
public:
    // On the template.
    float moveSpeed = 1.0f;
    Engine::Ref<Engine::Object> particleController;
    Engine::Ref<HealthBar> healthBar;
    Engine::Ref<Engine::Animator> animator;
    float delayToDestroySeconds = 0.5f;
    Engine::Ref<FloatingDamageText> floatingDamageText;

    Engine::Event<Enemy*> OnEnemyDied;

    void Init(const Character::CharacterStatsPrimitive& enemyStats, float xp);
    void Update() override;

    void TakeDamage(float damage, bool showDamageText);
    bool IsDead() const;
    void Kill();

    float Health() const { return health ? health->CurrentValue() : 0.0f; }
    float Damage() const { return damage ? damage->TotalValue() : 0.0f; }
    float Xp() const { return xp; }

private:
    void Die();
    void SetTrigger(const char* trigger);

    std::shared_ptr<Stats::ResourcedStat> health;
    std::shared_ptr<Stats::Stat> damage;
    float xp = 0.0f;
    bool deathStarted = false;
};

}  // namespace Velmora::Battle
