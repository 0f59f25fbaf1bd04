/*
 * Keeps the battle HUD current in two ways. Update polls the hero, the wave manager and the game
 * manager and rewrites the labels and the slider's value. Events cover what changes less often:
 * the slider's maximum and which notifications are visible. The subscriptions last from OnEnable
 * to OnDisable, so a disabled view misses those events.
 */
#include "battle/hud/WarriorView.h"

#include "battle/hud/BattleNumberText.h"

namespace Velmora::Battle {

namespace {

// A label that is not set is skipped, so callers need no check of their own.
void SetText(const Engine::Ref<Engine::Text>& label, std::string value) {
    if (Engine::Text* text = label.Get()) text->SetText(std::move(value));
}

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (Engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void WarriorView::OnEnable() {
    if (Battle::Warrior* hero = warrior.Get()) hero->OnStatsUpdated.Subscribe(this, &WarriorView::OnStatsUpdated);
    if (Battle::WaveManager* waves = waveManager.Get()) {
        waves->OnWaveStarted.Subscribe(this, &WarriorView::OnWaveStarted);
        waves->OnWaveCompleted.Subscribe(this, &WarriorView::OnWaveCompleted);
    }
}

void WarriorView::OnDisable() {
    if (Battle::Warrior* hero = warrior.Get()) hero->OnStatsUpdated.Unsubscribe(this, &WarriorView::OnStatsUpdated);
    if (Battle::WaveManager* waves = waveManager.Get()) {
        waves->OnWaveStarted.Unsubscribe(this, &WarriorView::OnWaveStarted);
        waves->OnWaveCompleted.Unsubscribe(this, &WarriorView::OnWaveCompleted);
    }
}

void WarriorView::Update() {
    Battle::Warrior* hero = warrior.Get();
    Battle::WaveManager* waves = waveManager.Get();
    PravikGameManager* manager = pravikGameManager.Get();
    // All three sources are needed: if one is missing, the labels and the slider keep their last
    // values.
    if (hero == nullptr || waves == nullptr || manager == nullptr) return;
    const float health = hero->Stats().Health->CurrentValue();
    if (Engine::Slider* slider = healthSlider.Get()) slider->SetValueWithoutNotify(health);
    SetText(ammo, FormatNumber(hero->Ammo()));
    SetText(level, FormatNumber(hero->Level()));
    SetText(waveNumberText, FormatNumber(waves->CurrentWave()) + "/" + FormatNumber(waves->TotalWaves()));
    SetText(healthText, FormatNumber(health));
    SetText(enemyCountText, FormatNumber(waves->GetNextEnemyCount()));
    // Counts down within a round: with three moves per round it reads 3, 2, 1 and then 3 again.
    const int movesLeft = manager->MovesLeft();
    SetText(waveComingText, FormatNumber(movesLeft));
    SetText(movesText, movesLeft > 1 ? "Moves" : "Move");
}

// Reads the maximum from the hero and ignores the row; the slider's value follows in Update.
void WarriorView::OnStatsUpdated(const LevelItem&) {
    Battle::Warrior* hero = warrior.Get();
    if (Engine::Slider* slider = healthSlider.Get(); slider != nullptr && hero != nullptr) slider->SetMaxValue(hero->Stats().MaxHealth->TotalValue());
}

void WarriorView::OnWaveStarted() {
    SetShown(enemiesNotification, true);
    SetShown(nextEnemiesNotification, false);
    SetShown(waveComingNotification, false);
}

// The mirror image of OnWaveStarted: between waves the notices about the next wave replace the one
// about present enemies.
void WarriorView::OnWaveCompleted() {
    SetShown(enemiesNotification, false);
    SetShown(nextEnemiesNotification, true);
    SetShown(waveComingNotification, true);
}

}  // namespace Velmora::Battle
