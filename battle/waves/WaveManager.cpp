/*
 * Spawns enemies wave by wave, tracks the living ones and decides when a wave, and with it the
 * battle, is complete. SetWaves supplies the entries, SpawnNextWave fills the current wave, and
 * the last death leads through OnEnemyDied to CompleteWave, which moves the counters on. It does
 * not spawn the next wave itself; that takes another SpawnNextWave call.
 */
#include "battle/waves/WaveManager.h"

#include <exception>

#include "battle/enemies/Enemy.h"
#include "battle/progression/ProgressionService.h"
#include "battle/waves/LevelEnd.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora::Battle {

using BlockGame::Velmora::GameplayEvents;

void WaveManager::Awake() {
    enemies.clear();
    currentWaveInRange = 1;
    currentTotalWave = 1;
    waveIndex = 0;
    enemiesAmount = 1;
}

void WaveManager::OnEnable() {
    // This event passes an argument that OnLevelEnded does not take, hence the lambda. OnDisable
    // must build the same key to remove it.
    GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(*this, 1), [this](BlockGame::IWinCondition*) { OnLevelEnded(); });
    GameplayEvents::OnGameFailed.Subscribe(this, &WaveManager::OnLevelEnded);
    GameplayEvents::OnPlayerDied.Subscribe(this, &WaveManager::OnLevelEnded);
}

void WaveManager::OnDisable() {
    GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(*this, 1));
    GameplayEvents::OnGameFailed.Unsubscribe(this, &WaveManager::OnLevelEnded);
    GameplayEvents::OnPlayerDied.Unsubscribe(this, &WaveManager::OnLevelEnded);
}

void WaveManager::Start() {
    // Waves handed over through SetWaves before Start take precedence over the saved progression.
    if (wavesSet) return;
    Progression::ProgressionService* progression = Progression::ProgressionService::Instance();
    if (progression == nullptr) return;
    try {
        SetWaves(progression->GetWavesForCurrentProgression());
    } catch (const std::exception& error) {
        Engine::Log::Error("[WaveManager]: the battle has no waves: {}", error.what());
    }
}

void WaveManager::OnDestroy() {
    for (const Engine::Ref<Enemy>& enemy : enemies) {
        if (Enemy* e = enemy.Get()) e->OnEnemyDied.Unsubscribe(this, &WaveManager::OnEnemyDied);
    }
}

void WaveManager::SetWaves(std::vector<Progression::GameProgression::Wave> entries) {
    waves = std::move(entries);
    wavesSet = true;
    totalWaves = 0;
    // Entries with counts 3 and 2 make 5 waves in total.
    for (const auto& wave : waves) totalWaves += wave.Count;
}

void WaveManager::SpawnNextWave() {
    if (battleOver || allWavesDone || IsLevelOver() || waveIndex < 0 || waveIndex >= static_cast<int>(waves.size())) return;
    const Progression::GameProgression::Wave& entry = waves[static_cast<std::size_t>(waveIndex)];
    const Enemy* original = entry.EnemyTemplate.Get();
    Engine::Object* parent = spawnPoint.Get();
    float x = 0.0f;
    for (int i = 0; i < enemiesAmount && original != nullptr; ++i) {
        Engine::Object& copy = Engine::Object::Instantiate(original->GetObject(), parent != nullptr ? &parent->GetTransform() : nullptr);
        Enemy* enemy = copy.GetComponent<Enemy>();
        copy.SetActive(true);
        if (enemy == nullptr) continue;
        enemy->Init(entry.enemyStats, entry.Xp);
        enemy->OnEnemyDied.Subscribe(this, &WaveManager::OnEnemyDied);
        enemies.emplace_back(enemy);
        Engine::Transform& t = copy.GetTransform();
        const float r = Engine::Random::Range(-offsetY, offsetY);
        t.SetLocalPosition(t.LocalPosition() + Engine::Vector3{x, r, 0.0f});
        t.SetLocalScale(t.LocalScale() * Engine::Random::Range(1.1f, 1.2f));
        // The first enemy stands at offset 0 and each further one behind the last: with steps of
        // 0.6 to 1.5 the third lands between 1.2 and 3.0.
        x += Engine::Random::Range(minOffsetX, maxOffsetX);
    }
    OnWaveStarted.Raise();
}

void WaveManager::OnEnemyDied(Enemy* enemy) {
    // References whose enemy no longer exists are dropped too, since they would keep the list from
    // ever becoming empty.
    std::erase_if(enemies, [enemy](const Engine::Ref<Enemy>& e) { return e.Get() == enemy || !e; });
    if (enemy != nullptr) enemy->OnEnemyDied.Unsubscribe(this, &WaveManager::OnEnemyDied);
    if (enemies.empty() && !battleOver && !allWavesDone && !IsLevelOver()) CompleteWave();
}

void WaveManager::CompleteWave() {
    // Raised ahead of the last-wave check, so the final wave earns its coins too.
    GameplayEvents::OnWaveCleared.Raise();
    if (currentTotalWave >= totalWaves) {
        if (winsLevel) {
            // Set before the win is raised, so a spawn requested by a listener does nothing.
            battleOver = true;
            GameplayEvents::OnGameWon.Raise(this);
            return;
        }
        // Outside a battle level the waves simply run out; the level's own goal ends it.
        allWavesDone = true;
        OnWaveCompleted.Raise();
        return;
    }
    // The counters move only after this event, so listeners still read the finished wave's number
    // and enemy count.
    OnWaveCompleted.Raise();
    ReportLevelFunnelEvent(true);
    ++currentTotalWave;
    const int count = waves[static_cast<std::size_t>(waveIndex)].Count;
    // An entry with Count 3 gives waves of 1, 2 and 3 enemies; then the next entry starts again
    // with 1.
    if (currentWaveInRange < count) {
        ++currentWaveInRange;
        ++enemiesAmount;
    } else {
        currentWaveInRange = 1;
        ++waveIndex;
        enemiesAmount = 1;
    }
}

void WaveManager::ReportLevelFunnelEvent(bool isVictory) {
    if (::Velmora::LevelFunnelEventSender* sender = levelFunnelEventSender.Get()) sender->ReportLevelFunnelEvent(isVictory);
}

}  // namespace Velmora::Battle
