#pragma once

#include "battle/character/PlayerStats.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Attack.h"
#include "battle/hero/RicochetAttack.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {


// Makes the hero's projectiles and, for a hit while the hero has ricochet damage, the homing
// second projectile toward the nearest other live enemy within ricochetRange.
class AttackManager : public Engine::Component {
public:
    Engine::Ref<Engine::Object> attackSpawnPoint;
    float ricochetRange = 2.0f;
    Engine::Ref<RicochetAttack> ricochetAttackTemplate;

    // Null without a template.
    Attack* CreateAttack(const Attack* attackTemplate, Character::PlayerStats& stats);
    void OnHit(Attack* attack);
    static bool TryGetNextEnemiesInRange(const Enemy& enemyHit, float range, Enemy*& enemy);
    bool TryGetNextEnemiesInRange(const Enemy& enemyHit, Enemy*& enemy) const { return TryGetNextEnemiesInRange(enemyHit, ricochetRange, enemy); }
};

}  // namespace Velmora::Battle
