#pragma once

#include <vector>

#include "analytics/funnel/LevelFunnelEventSender.h"
#include "battle/enemies/Enemy.h"
#include "battle/progression/GameProgression.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "puzzle/game/IWinCondition.h"

namespace Velmora::Battle {

// The battle's waves and its win condition: the saved battle's entries become waves of 1, 2, …
// Count enemies per entry; a spawn adds enemiesAmount enemies to the wave in progress, which is
// completed when all of its enemies are dead (coins, a funnel step, the next wave); the last
// wave's completion wins the battle. When the level is not a battle level (winsLevel off), the
// last wave completes like the others and no win follows. Once the level is won or lost,
// deaths complete nothing. Main thread.
class WaveManager : public Engine::Component, public BlockGame::IWinCondition {
public:
    // Authored with the scene. The funnel sender may be absent: its reports are then skipped.
    Engine::Ref<Engine::Object> spawnPoint;
    Engine::Ref<::Velmora::LevelFunnelEventSender> levelFunnelEventSender;
    float minOffsetX = 0.6f;
    float maxOffsetX = 1.5f;
    float offsetY = 0.3f;
    bool winsLevel = true;

    Engine::Event<> OnWaveStarted;
    Engine::Event<> OnWaveCompleted;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // Takes the wave entries of a battle (the saved one at start).
    void SetWaves(std::vector<Progression::GameProgression::Wave> entries);
    void SpawnNextWave();
    bool IsWinConditionMet() override { return currentTotalWave >= totalWaves; }

    int CurrentWave() const { return currentTotalWave; }
    int TotalWaves() const { return totalWaves; }
    bool IsWaveRunning() const { return !enemies.empty(); }
    int GetNextEnemyCount() const { return enemiesAmount; }
    bool IsBattleOver() const { return battleOver; }
    const std::vector<Engine::Ref<Enemy>>& Enemies() const { return enemies; }

private:
    void OnEnemyDied(Enemy* enemy);
    void CompleteWave();
    void ReportLevelFunnelEvent(bool isVictory);
    void OnLevelEnded() { battleOver = true; }

    int currentWaveInRange = 1;
    int currentTotalWave = 1;
    int totalWaves = 0;
    std::vector<Engine::Ref<Enemy>> enemies;
    std::vector<Progression::GameProgression::Wave> waves;
    int waveIndex = 0;
    int enemiesAmount = 1;
    bool wavesSet = false;
    bool allWavesDone = false;
    bool battleOver = false;
};

}  // namespace Velmora::Battle
