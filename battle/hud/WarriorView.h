#pragma once

#include "battle/hero/Warrior.h"
#include "battle/manager/PravikGameManager.h"
#include "battle/waves/WaveManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace Velmora::Battle {

// The battle HUD: the hero's health, ammunition and level, the wave count, the next wave's size
// and the moves left until it comes. Reads the battle's state every frame.
class WarriorView : public Engine::Component {
public:
    Engine::Ref<Battle::Warrior> warrior;
    Engine::Ref<Battle::WaveManager> waveManager;
    Engine::Ref<PravikGameManager> pravikGameManager;
    Engine::Ref<Engine::Slider> healthSlider;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Engine::Text> ammo;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Text> waveNumberText;
    Engine::Ref<Engine::Text> enemyCountText;
    Engine::Ref<Engine::Object> enemiesNotification;
    Engine::Ref<Engine::Object> nextEnemiesNotification;
    Engine::Ref<Engine::Text> waveComingText;
    Engine::Ref<Engine::Object> waveComingNotification;
    Engine::Ref<Engine::Text> movesText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStatsUpdated(const LevelItem& row);
    void OnWaveStarted();
    void OnWaveCompleted();
};

}  // namespace Velmora::Battle
