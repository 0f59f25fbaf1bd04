/*
 * Copies projectile templates into the scene and hands the copies their stats. CreateAttack
 * subscribes OnHit to the projectile it makes, so the later hit comes back here, and the search
 * for the nearest other enemy decides whether a ricochet copy starts from the enemy that was hit.
 */
#include "battle/hero/AttackManager.h"

#include "battle/enemies/Enemy.h"
#include "battle/hero/Attack.h"
#include "battle/hero/RicochetAttack.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Velmora::Battle {

Attack* AttackManager::CreateAttack(const Attack* attackTemplate, Character::PlayerStats& stats) {
    if (attackTemplate == nullptr) return nullptr;
    const Engine::Object* spawn = attackSpawnPoint.Get();
    const Engine::Vector3 position = spawn != nullptr ? spawn->GetTransform().Position() : GetTransform().Position();
    Engine::Object& copy = Engine::Object::Instantiate(attackTemplate->GetObject(), position);
    copy.SetActive(true);
    Attack* attack = copy.GetComponent<Attack>();
    if (attack == nullptr) return nullptr;
    // The projectile shares the Stat objects, so a modifier added to them during its flight still
    // counts at the hit.
    attack->Setup(stats.AttackDamage, stats.RicochetDamage, {1.0f, 0.0f, 0.0f});
    attack->OnHit.Subscribe(this, &AttackManager::OnHit);
    return attack;
}

void AttackManager::OnHit(Attack* attack) {
    if (attack == nullptr || !attack->Ricochet() || attack->Ricochet()->TotalValue() <= 0.0f) return;
    const Enemy* hit = attack->EnemyHit();
    const RicochetAttack* original = ricochetAttackTemplate.Get();
    Enemy* next = nullptr;
    if (hit == nullptr || original == nullptr || !TryGetNextEnemiesInRange(*hit, next)) return;
    Engine::Object& copy = Engine::Object::Instantiate(original->GetObject(), hit->GetTransform().Position());
    copy.SetActive(true);
    if (RicochetAttack* ricochet = copy.GetComponent<RicochetAttack>()) ricochet->Setup(attack->Damage(), attack->Ricochet(), *next);
}

// The circle meets colliders, but distances are taken between object positions in x and y, so the
// winner may lie slightly beyond range. Candidates at 1.5, 0.8 and 0.8 yield the second one.
bool AttackManager::TryGetNextEnemiesInRange(const Enemy& enemyHit, float range, Enemy*& enemy) {
    const Engine::Vector3 center3 = enemyHit.GetTransform().Position();
    const Engine::Vector2 center{center3.x, center3.y};
    enemy = nullptr;
    float nearest = 0.0f;
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapCircleAll(center, range)) {
        Enemy* candidate = collider->GetObject().GetComponent<Enemy>();
        // The circle is centred on the enemy just hit, which would otherwise win at distance 0.
        if (candidate == nullptr || candidate == &enemyHit || !candidate->IsActiveAndEnabled()) continue;
        const Engine::Vector3 p = candidate->GetTransform().Position();
        const float distance = Engine::Vector2::Distance(center, {p.x, p.y});
        // Strictly nearer replaces, so the first one met wins a tie.
        if (enemy == nullptr || distance < nearest) {
            enemy = candidate;
            nearest = distance;
        }
    }
    return enemy != nullptr;
}

}  // namespace Velmora::Battle
