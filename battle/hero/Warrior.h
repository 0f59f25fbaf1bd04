#pragma once

#include <memory>
#include <vector>

#include "battle/character/PlayerStats.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Attack.h"
#include "battle/hero/AttackManager.h"
#include "battle/hud/CharacterVFXController.h"
#include "battle/hud/FloatingDamageText.h"
#include "battle/waves/WaveManager.h"
#include "battle/hero/LevelItem.h"
#include "battle/hero/PravikLevelDatabase.h"
#include "battle/hero/TargetInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/tasks/RoutineHandle.h"

namespace Velmora::Battle {


// The hero at the left of the strip: one battle's copy of the player stats, its ammunition,
// experience and level. Every frame it registers the enemies along its range with the shots each
// needs; a firing routine spends one unit of ammunition per shot on the first target that still
// needs one. It dies once; after the battle is over (won or lost) it takes no more damage. Its
// routines live with its object. Main thread.
class Warrior : public Engine::Component, public Engine::ITriggerListener2D {
public:
    // Authored with the scene.
    Engine::Ref<AttackManager> attackManager;
    Engine::Ref<WaveManager> waveManager;
    std::shared_ptr<const PravikLevelDatabase> levelDatabase;
    Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
    int startingAmmo = 10;
    int level = 1;
    float attackDelaySec = 0.15f;
    float attackRateDelaySec = 0.15f;
    float blockHealPercentage = 5.0f;
    Engine::Ref<FloatingDamageText> floatingHealText;

    Engine::Event<const LevelItem&> OnLevelUp;
    Engine::Event<const LevelItem&> OnStatsUpdated;
    Engine::Event<> OnHealReceived;
    Engine::Event<> OnAmmoReceived;
    Engine::Event<> OnXpReceived;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    void Heal(float units);
    void UpdateXP(float amount);
    void AddAmmo(int amount);
    void TakeDamage(float damage);

    int Level() const { return level; }
    float Xp() const { return xp; }
    float Ammo() const { return static_cast<float>(ammoAmount); }
    bool IsDead() const { return isDead; }
    const LevelItem* CurrentLevelItem() const { return currentLevelItem; }
    Velmora::CharacterVFXController* CharacterVFXController() const;
    Character::PlayerStats& Stats() { return *stats; }
    const std::vector<TargetInfo>& Targets() const { return targets; }

    void SetCharacter(const LevelUpgradeData& upgradeData);
    // Registers the enemies along the range (run every frame).
    void UpdateTargets();

private:
    void LevelUp();
    void UpdateLevelStats(const LevelItem& row);
    void OnWaveStarted() { targets.clear(); }
    void OnEnemyDied(Enemy* enemy);
    void OnBattleOver() { battleOver = true; }
    void OnProjectileKill();
    void StartFiring();
    void FireAtEnemy();

    int ammoAmount = 0;
    float xp = 0.0f;
    std::vector<TargetInfo> targets;
    Engine::Ref<Velmora::CharacterVFXController> currentCharacterVFX;
    bool isDead = false;
    bool battleOver = false;
    Engine::Ref<Attack> attackTemplate;
    bool isAttackAnimPlaying = false;
    std::unique_ptr<Character::PlayerStats> stats;
    const LevelItem* currentLevelItem = nullptr;
    Engine::Ref<Engine::Object> currentVisualObject;
    std::vector<Engine::Ref<Enemy>> listenedEnemies;
    // What the range cast met this frame, kept so that its storage is reused.
    std::vector<Engine::RaycastHit2D> rangeHits;
    Engine::RoutineHandle firingRoutine;
};

}  // namespace Velmora::Battle
