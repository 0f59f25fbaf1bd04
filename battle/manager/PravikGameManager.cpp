/*
 * Drives the battle from puzzle events. Each ended turn first pays the hero for the cleared
 * colours, then may deal new figures and send a wave, depending on the move counter. The first
 * win, loss or death sets levelEnded, which blocks later deals, turns and outcomes. Level-ups take
 * a separate path: they are queued, and a single routine works through them one perk choice at a
 * time while the game is stopped.
 */
#include "battle/manager/PravikGameManager.h"

#include "battle/hero/Warrior.h"
#include "battle/perks/PerkManager.h"
#include "battle/progression/ProgressionService.h"
#include "battle/time/TimeService.h"
#include "battle/waves/LevelEnd.h"
#include "battle/waves/WaveManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayFrames.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitUntil.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/turn/LevelController.h"

namespace Velmora::Battle {

using BlockGame::ElementSpriteType;
using BlockGame::Velmora::GameplayEvents;

namespace {

// The running battle's manager belongs to the runtime, so a new engine starts with none.
struct ManagerState {
    explicit ManagerState(Engine::Runtime&) {}
    Engine::Ref<PravikGameManager> instance;
};

ManagerState& State() { return Engine::Runtime::Current().GetService<ManagerState>(); }

}  // namespace

PravikGameManager* PravikGameManager::Instance() { return State().instance.Get(); }

void PravikGameManager::Awake() {
    ManagerState& state = State();
    // The first manager to wake keeps the role, and a later one destroys its own object. Once the
    // earlier manager is gone the reference tests as empty, so a new one can take its place.
    if (state.instance && state.instance.Get() != this) {
        Engine::Object::Destroy(&GetObject());
        return;
    }
    state.instance = this;
}

void PravikGameManager::OnEnable() {
    GameplayEvents::OnPlayerDied.Subscribe(this, &PravikGameManager::OnPlayerDied);
    GameplayEvents::OnTurnEnded.Subscribe(this, &PravikGameManager::OnTurnEnded);
    GameplayEvents::OnGameWon.Subscribe(this, &PravikGameManager::OnGameWon);
    GameplayEvents::OnGameFailed.Subscribe(this, &PravikGameManager::OnLevelEnded);
    if (WaveManager* waves = waveManager.Get()) waves->OnWaveCompleted.Subscribe(this, &PravikGameManager::OnWaveCompleted);
    if (Battle::Warrior* hero = warrior.Get()) hero->OnLevelUp.Subscribe(this, &PravikGameManager::OnLevelUp);
}

void PravikGameManager::OnDisable() {
    GameplayEvents::OnPlayerDied.Unsubscribe(this, &PravikGameManager::OnPlayerDied);
    GameplayEvents::OnTurnEnded.Unsubscribe(this, &PravikGameManager::OnTurnEnded);
    GameplayEvents::OnGameWon.Unsubscribe(this, &PravikGameManager::OnGameWon);
    GameplayEvents::OnGameFailed.Unsubscribe(this, &PravikGameManager::OnLevelEnded);
    if (WaveManager* waves = waveManager.Get()) waves->OnWaveCompleted.Unsubscribe(this, &PravikGameManager::OnWaveCompleted);
    if (Battle::Warrior* hero = warrior.Get()) hero->OnLevelUp.Unsubscribe(this, &PravikGameManager::OnLevelUp);
}

void PravikGameManager::Start() {
    moves = 1;
    GameplayEvents::OnGameStarted.Raise();
}

// Reached both from the move counter and from a completed wave, so the check for an ended level
// sits here as well as in OnTurnEnded.
void PravikGameManager::Deal() {
    if (levelEnded || IsLevelOver()) return;
    // The dock checks a deal made outside a placement at once; inside one, the drop's own check
    // looks at the new figures, so a dealt dock that cannot be played still ends the level.
    if (BlockGame::LevelDockBehavior* dock = levelDockBehavior.Get()) dock->ResetFigures();
}

void PravikGameManager::OnTurnEnded(const BlockGame::Velmora::GameplayEvents::TurnData& turnData) {
    if (levelEnded || IsLevelOver()) return;
    ProcessClearedTiles(turnData.LineClearedColors ? &*turnData.LineClearedColors : nullptr);
    // With three moves per round, the turns at moves 1 and 2 only count up; the turn at 3 deals,
    // sends a wave and returns to 1. With five, the deal still comes at 3 but the wave at 5.
    if (moves == DealMove) Deal();
    if (moves >= movesPerRound) {
        moves = 1;
        if (WaveManager* waves = waveManager.Get()) waves->SpawnNextWave();
    } else {
        ++moves;
    }
}

// Ten green cells heal 10 and give 3 experience, ten red add 10 ammunition and 3 experience, and
// ten blue give the full 10 experience. Other colours change nothing here, and null means the turn
// brought no colours.
void PravikGameManager::ProcessClearedTiles(const BlockGame::ElementColorCounts* colors) {
    Battle::Warrior* hero = warrior.Get();
    if (colors == nullptr || hero == nullptr) return;
    if (colors->Contains(ElementSpriteType::Green)) {
        const int n = colors->Get(ElementSpriteType::Green);
        hero->Heal(static_cast<float>(n));
        hero->UpdateXP(static_cast<float>(n) * ExperiencePerColouredCell);
    }
    if (colors->Contains(ElementSpriteType::Red)) {
        const int n = colors->Get(ElementSpriteType::Red);
        hero->AddAmmo(n);
        hero->UpdateXP(static_cast<float>(n) * ExperiencePerColouredCell);
    }
    if (colors->Contains(ElementSpriteType::Blue)) hero->UpdateXP(static_cast<float>(colors->Get(ElementSpriteType::Blue)));
}

void PravikGameManager::OnWaveCompleted() { Deal(); }

void PravikGameManager::OnPlayerDied() {
    // The first outcome stands: a death after a win or a failed game does not stop the game again.
    if (levelEnded) return;
    levelEnded = true;
    if (TimeService* time = TimeService::Instance()) time->StopGame();
}

void PravikGameManager::OnGameWon(BlockGame::IWinCondition* winCondition) {
    // A lost battle is never recorded as won, and only the battle's own win advances progression.
    if (levelEnded) return;
    levelEnded = true;
    WaveManager* waves = waveManager.Get();
    if (waves != nullptr && winCondition == waves) {
        if (Progression::ProgressionService* progression = Progression::ProgressionService::Instance()) progression->UpdateGameProgressionPostWin();
    }
    // Runs for the first win whichever condition brought it; only the progression above depends on
    // the wave manager being that condition.
    BlockGame::LevelController::CompleteGame(BlockGame::LevelController::CompleteDelay);
}

void PravikGameManager::OnLevelUp(const LevelItem& row) {
    // The queue holds pointers, not copies, so a row must stay alive until the routine has taken
    // it. A level gained while the routine runs is only queued, and the running loop picks it up.
    pendingLevelUps.push_back(&row);
    if (!isProcessingLevelUps) ProcessLevelUpsSequentially();
}

void PravikGameManager::ProcessLevelUpsSequentially() {
    if (isProcessingLevelUps) return;
    isProcessingLevelUps = true;
    if (TimeService* time = TimeService::Instance()) time->StopGame();
    Engine::StartRoutine(*this, [this](Engine::CancellationToken token) -> Engine::Task<void> {
        bool first = true;
        // The awaited check captures a plain pointer: g++ 12 destroys the temporaries of an await
        // expression twice, which a captured shared_ptr would not survive.
        std::shared_ptr<bool> chosen;
        // One key serves for every choice, so the subscription made for a row can be removed
        // before the next row subscribes.
        const Engine::SubscriberKey key = Engine::SubscriberKey::Of(*this, 7);
        while (!pendingLevelUps.empty()) {
            const LevelItem* row = pendingLevelUps.front();
            pendingLevelUps.pop_front();
            // Only the first row of a batch waits: 1.0 if it has upgrade data, otherwise 0.5. Rows
            // queued behind it open their choice as soon as the one before is done.
            if (first) {
                co_await Engine::Delay(row != nullptr && row->LevelUpgradeData ? UpgradeLevelUpDelay : LevelUpDelay, token);
                first = false;
            }
            PerksSystem::PerkManager* perks = perkManager.Get();
            Battle::Warrior* hero = warrior.Get();
            // The row has already left the queue, so without a perk manager or hero it is dropped
            // and the loop still ends.
            if (perks == nullptr || hero == nullptr) continue;
            // Subscribed before the panel opens: a choice with nothing to offer completes at once.
            chosen = std::make_shared<bool>(false);
            // The handler shares ownership of the flag, so the flag lives as long as the handler
            // does.
            perks->OnPerkSelectionComplete.Subscribe(key, [chosen] { *chosen = true; });
            perks->ShowPerkSelection(hero->Level());
            const bool* done = chosen.get();
            co_await Engine::WaitUntil([done] { return *done; }, token);
            perks->OnPerkSelectionComplete.Unsubscribe(key);
        }
        // Nothing is awaited between finding the queue empty and clearing the flag, so a level-up
        // cannot slip in between; the next one starts a new routine and a new pause.
        isProcessingLevelUps = false;
        if (TimeService* time = TimeService::Instance()) time->ResumeGame();
    });
}

}  // namespace Velmora::Battle
