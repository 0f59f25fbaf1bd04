#pragma once

#include <deque>
#include <memory>

#include "battle/hero/LevelItem.h"
#include "battle/hero/Warrior.h"
#include "battle/perks/PerkManager.h"
#include "battle/waves/WaveManager.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "battle/hero/PravikLevelDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/game/ElementColorCounts.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora::Battle {

// The glue between the puzzle and the battle: every turn's cleared colours heal, arm and train
// the hero, the move counter deals docks and sends waves, a won battle advances progression,
// the hero's death pauses the battle, and each level gained gets its perk choice while the
// battle is paused. Once the level has ended no deal, wave or progression follows. The level-up
// sequence lives with the manager's object. Main thread.
class PravikGameManager : public Engine::Component {
public:
    static constexpr float ExperiencePerColouredCell = 0.3f;
    static constexpr int DealMove = 3;
    static constexpr float LevelUpDelay = 0.5f;
    static constexpr float UpgradeLevelUpDelay = 1.0f;

    // Authored with the scene.
    Engine::Ref<Battle::Warrior> warrior;
    std::shared_ptr<const PravikLevelDatabase> pravikLevelDatabase;
    Engine::Ref<PerksSystem::PerkManager> perkManager;
    Engine::Ref<BlockGame::LevelDockBehavior> levelDockBehavior;
    Engine::Ref<WaveManager> waveManager;
    int movesPerRound = 3;
    int wavesToSpawn = 0;

    // The manager of the running battle, or null.
    static PravikGameManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Battle::Warrior* Warrior() const { return warrior.Get(); }
    int MovesLeft() const { return movesPerRound - moves + 1; }
    int Moves() const { return moves; }
    bool IsProcessingLevelUps() const { return isProcessingLevelUps; }

    void OnTurnEnded(const BlockGame::Velmora::GameplayEvents::TurnData& turnData);
    void ProcessClearedTiles(const BlockGame::ElementColorCounts* colors);
    void OnWaveCompleted();
    void OnPlayerDied();
    void OnGameWon(BlockGame::IWinCondition* winCondition);
    void OnLevelUp(const LevelItem& row);

private:
    void ProcessLevelUpsSequentially();
    void OnLevelEnded() { levelEnded = true; }
    void Deal();

    int moves = 1;
    std::deque<const LevelItem*> pendingLevelUps;
    bool isProcessingLevelUps = false;
    bool levelEnded = false;
};

}  // namespace Velmora::Battle
