/*
 * Runs the hero's side of the battle. Update casts a ray along the range and records targets; a
 * routine begun in Start polls that list once per frame and starts shots, whose projectiles come
 * from the AttackManager after a delay. Enemy deaths return through OnEnemyDied as experience,
 * which can raise the level and so change the look, the projectile template and the stats. Contact
 * with an enemy costs health, and reaching the minimum ends the firing. Awake must run first,
 * since it creates the stats the other methods dereference.
 */
#include "battle/hero/Warrior.h"

#include <algorithm>

#include "battle/enemies/Enemy.h"
#include "battle/hero/Attack.h"
#include "battle/hero/AttackManager.h"
#include "battle/hud/CharacterVFXController.h"
#include "battle/hud/FloatingDamageText.h"
#include "battle/stats/FloatToInt.h"
#include "battle/stats/StatsService.h"
#include "battle/waves/LevelEnd.h"
#include "battle/waves/WaveManager.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Routine.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora::Battle {

using BlockGame::Velmora::GameplayEvents;
using Stats::MakeModifier;
using Stats::ModifierType;

void Warrior::Awake() {
    targets.clear();
    isAttackAnimPlaying = false;
    ammoAmount = startingAmmo;
    currentLevelItem = levelDatabase ? levelDatabase->GetLevel(level) : nullptr;
    if (Stats::StatsService* service = Stats::StatsService::Instance()) stats = service->GetPlayerStatForLevel();
    if (!stats) {
        // Without base stats (no start-up ran) the hero still fights, with its row's values.
        const LevelUpgradeData* data = currentLevelItem != nullptr ? currentLevelItem->LevelUpgradeData.get() : nullptr;
        Engine::Log::Error("[Warrior]: no base player stats; using the level row's values");
        stats = data != nullptr ? std::make_unique<Character::PlayerStats>(data->Health, data->Damage, data->Armor, data->Range)
                                : std::make_unique<Character::PlayerStats>(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Only the look and the projectile template are taken from the row here; SetCharacter leaves
    // the stats untouched.
    if (currentLevelItem != nullptr && currentLevelItem->LevelUpgradeData) SetCharacter(*currentLevelItem->LevelUpgradeData);
}

void Warrior::OnEnable() {
    if (WaveManager* waves = waveManager.Get()) waves->OnWaveStarted.Subscribe(this, &Warrior::OnWaveStarted);
    // The event passes an argument that OnBattleOver does not take, so a lambda wraps it; the
    // explicit key lets OnDisable name the same subscription.
    GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(*this, 1), [this](BlockGame::IWinCondition*) { OnBattleOver(); });
    GameplayEvents::OnGameFailed.Subscribe(this, &Warrior::OnBattleOver);
}

void Warrior::OnDisable() {
    if (WaveManager* waves = waveManager.Get()) waves->OnWaveStarted.Unsubscribe(this, &Warrior::OnWaveStarted);
    GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(*this, 1));
    GameplayEvents::OnGameFailed.Unsubscribe(this, &Warrior::OnBattleOver);
}

void Warrior::Start() {
    if (currentLevelItem != nullptr) OnStatsUpdated.Raise(*currentLevelItem);
    StartFiring();
}

void Warrior::OnDestroy() {
    for (const Engine::Ref<Enemy>& enemy : listenedEnemies) {
        if (Enemy* e = enemy.Get()) e->OnEnemyDied.Unsubscribe(this, &Warrior::OnEnemyDied);
    }
}

Velmora::CharacterVFXController* Warrior::CharacterVFXController() const { return currentCharacterVFX.Get(); }

void Warrior::SetCharacter(const LevelUpgradeData& upgradeData) {
    // The old visual goes even when the row has no look. The references then stay empty, and later
    // animation calls are skipped.
    if (Engine::Object* old = currentVisualObject.Get()) Engine::Object::Destroy(old);
    currentVisualObject.Reset();
    currentCharacterVFX.Reset();
    if (const Engine::Object* look = upgradeData.CharacterTemplate.Get()) {
        Engine::Object& visual = Engine::Object::Instantiate(*look, &GetTransform());
        visual.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        visual.SetActive(true);
        currentVisualObject = visual;
        currentCharacterVFX = visual.GetComponent<Velmora::CharacterVFXController>();
    }
    if (Velmora::CharacterVFXController* visual = currentCharacterVFX.Get()) visual->PlayRunAnimation();
    attackTemplate = upgradeData.attackTemplate;
}

void Warrior::Update() { UpdateTargets(); }

void Warrior::UpdateTargets() {
    const Engine::Vector3 p = GetTransform().Position();
    const float range = stats->Range->TotalValue();
    Engine::Physics2D::RaycastAll({p.x, p.y}, {1.0f, 0.0f}, rangeHits, range);
    for (const Engine::RaycastHit2D& hit : rangeHits) {
        Engine::Collider2D* collider = hit.Collider();
        Enemy* enemy = collider != nullptr ? collider->GetObject().GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr) continue;
        // A known enemy keeps its entry, because counting again each frame would undo the firing
        // routine's decrements. At registration, 25 health against 10 damage gives 3 shots.
        if (std::any_of(targets.begin(), targets.end(), [enemy](const TargetInfo& t) { return t.Enemy.Get() == enemy; })) continue;
        // A zero damage gives an infinite count, which converts to 0: never fired at.
        targets.push_back({enemy, Stats::CeilToInt(enemy->Health() / stats->AttackDamage->TotalValue())});
        // This list is separate because targets is cleared on a new wave and on a level-up. An
        // enemy registered again must not be subscribed twice, or its death would grant experience
        // twice.
        if (std::none_of(listenedEnemies.begin(), listenedEnemies.end(), [enemy](const Engine::Ref<Enemy>& e) { return e.Get() == enemy; })) {
            listenedEnemies.emplace_back(enemy);
            enemy->OnEnemyDied.Subscribe(this, &Warrior::OnEnemyDied);
        }
    }
}

void Warrior::OnEnemyDied(Enemy* enemy) {
    // Both lists drop the dead enemy, and any entry whose reference is empty, before experience is
    // added, since a level-up raises events whose listeners can read Targets.
    std::erase_if(targets, [enemy](const TargetInfo& t) { return t.Enemy.Get() == enemy || !t.Enemy; });
    std::erase_if(listenedEnemies, [enemy](const Engine::Ref<Enemy>& e) { return e.Get() == enemy || !e; });
    if (enemy != nullptr) {
        enemy->OnEnemyDied.Unsubscribe(this, &Warrior::OnEnemyDied);
        UpdateXP(enemy->Xp());
    }
}

void Warrior::StartFiring() {
    firingRoutine = Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
        while (true) {
            // Waiting comes first so that each continue below also gives up the frame; otherwise
            // an idle hero would spin here forever.
            co_await Engine::NextFrame(token);
            if (isAttackAnimPlaying || ammoAmount <= 0) continue;
            // Targets are served in the order they were registered, skipping those whose counted
            // shots are already spent.
            auto target = std::find_if(targets.begin(), targets.end(), [](const TargetInfo& t) { return t.ShotsRemaining > 0; });
            if (target == targets.end()) continue;
            FireAtEnemy();
            // The shot is counted when it starts, not when it lands, so projectiles still in
            // flight are not ordered a second time.
            --target->ShotsRemaining;
            --ammoAmount;
        }
    });
}

void Warrior::FireAtEnemy() {
    isAttackAnimPlaying = true;
    if (Velmora::CharacterVFXController* visual = currentCharacterVFX.Get()) visual->PlayAttackAnimation();
    // Hosted by the hero: a shot started before its death still flies, but none outlives it.
    Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
        co_await Engine::Delay(attackDelaySec, token);
        AttackManager* manager = attackManager.Get();
        // The template is read after the delay, so a level-up during the wind-up already changes
        // this shot.
        if (Attack* attack = manager != nullptr ? manager->CreateAttack(attackTemplate.Get(), *stats) : nullptr) {
            attack->OnKillEnemy.Subscribe(this, &Warrior::OnProjectileKill);
        }
        co_await Engine::Delay(attackRateDelaySec, token);
        // Reopens the gate that the firing routine checks; with the default delays that is 0.15 +
        // 0.15 = 0.3 seconds after the shot began.
        isAttackAnimPlaying = false;
    });
}

void Warrior::OnProjectileKill() {
    const float lifesteal = stats->Lifesteal->TotalValue();
    if (lifesteal == 0.0f) return;
    Heal(stats->Health->BaseValue() * lifesteal / 100.0f);
}

void Warrior::Heal(float units) {
    if (units == 0.0f) return;
    // One unit is blockHealPercentage of maximum health: with a maximum of 200 and 5 percent, 3
    // units heal 30.
    const float amount = stats->MaxHealth->TotalValue() * blockHealPercentage / 100.0f * units;
    stats->Health->SetCurrentValue(stats->Health->CurrentValue() + amount);
    // The text shows a whole number, while the health receives the unrounded amount.
    if (FloatingDamageText* text = floatingHealText.Get()) text->ShowDamage(static_cast<float>(Stats::TruncateToInt(amount)));
    if (Velmora::CharacterVFXController* visual = currentCharacterVFX.Get()) visual->PlayHealVfx();
    OnHealReceived.Raise();
}

void Warrior::UpdateXP(float amount) {
    // A gain of 100 leaves the amount as it is; 150 turns 10 into 15.
    xp += stats->XpGainPercentage / 100.0f * amount;
    OnXpReceived.Raise();
    if (levelDatabase && !levelDatabase->IsMaxLevel(level) && currentLevelItem != nullptr && xp >= currentLevelItem->Xp) LevelUp();
}

void Warrior::AddAmmo(int amount) {
    ammoAmount += amount;
    OnAmmoReceived.Raise();
}

void Warrior::LevelUp() {
    // Experience beyond a threshold carries over, so one kill can raise several levels: 25 against
    // rows needing 10 and then 12 passes both and leaves 3.
    while (currentLevelItem != nullptr && xp >= currentLevelItem->Xp) {
        if (levelDatabase->IsMaxLevel(level)) return;
        // A zero threshold would level up without end; the loader refuses one, and this stops it.
        if (!(currentLevelItem->Xp > 0.0f)) return;
        xp -= currentLevelItem->Xp;
        ++level;
        currentLevelItem = levelDatabase->GetLevel(level);
        if (currentLevelItem == nullptr) return;
        // Bound to the row itself, so both events below report this level even if a listener's
        // call moves currentLevelItem on.
        const LevelItem& row = *currentLevelItem;
        if (row.LevelUpgradeData) UpdateLevelStats(row);
        OnLevelUp.Raise(row);
    }
}

void Warrior::UpdateLevelStats(const LevelItem& row) {
    const LevelUpgradeData& u = *row.LevelUpgradeData;
    SetCharacter(u);
    // Read before the maximum changes, so the result does not depend on what the modifier does to
    // current health: 40 present and a row bringing 20 give 60.
    const float present = stats->Health->CurrentValue();
    stats->AddMaxHealthModifier(MakeModifier(u.Health, ModifierType::NonScaledFlat));
    stats->Health->SetCurrentValue(present + u.Health);
    // The range is replaced rather than raised, and modifiers on the former Stat do not carry
    // over.
    stats->Range = std::make_shared<Stats::Stat>(u.Range, false, 0.0f, Stats::Stat::LargestValue);
    if (u.Damage > 0.0f) stats->AttackDamage->AddModifier(MakeModifier(u.Damage, ModifierType::NonScaledFlat));
    // The shot counts were worked out with the former damage; the next UpdateTargets registers the
    // enemies again with fresh ones.
    targets.clear();
    OnStatsUpdated.Raise(row);
}

void Warrior::OnTriggerEnter2D(Engine::Collider2D& other) {
    Enemy* enemy = other.GetObject().GetComponent<Enemy>();
    if (enemy == nullptr || enemy->IsDead()) return;
    if (Velmora::CharacterVFXController* visual = currentCharacterVFX.Get()) visual->PlayDamageAnimation();
    TakeDamage(enemy->Damage());
    // The enemy is spent by the contact only if the hero survives it and the battle is still on.
    if (!isDead && !battleOver) enemy->Kill();
}

void Warrior::TakeDamage(float damage) {
    // After the level is over no second end may follow.
    if (isDead || battleOver || IsLevelOver()) return;
    // Armour is the percentage taken off: 25 armour turns 20 damage into 15.
    stats->Health->SetCurrentValue(stats->Health->CurrentValue() - (100.0f - stats->Armor->TotalValue()) * damage / 100.0f);
    if (!stats->Health->IsMinimumValue()) return;
    // Set before the event, so a listener that causes further damage is turned away by the check
    // above.
    isDead = true;
    GameplayEvents::OnPlayerDied.Raise();
    if (Velmora::CharacterVFXController* visual = currentCharacterVFX.Get()) visual->PlayDeathAnimation();
    if (Engine::BoxCollider2D* collider = boxCollider2D.Get()) collider->SetEnabled(false);
    // Ends only the loop that starts new shots.
    Engine::StopRoutine(firingRoutine);
}

}  // namespace Velmora::Battle
