#pragma once

#include <string_view>

#include "battle/hero/Warrior.h"
#include "engine/core/Ref.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/singletons/Singleton.h"

namespace Velmora {

// The battle's own pause: a time scale of 0 stops the enemies' walk, the hero's animation, the
// backdrop's scroll and the dock's input, while delays, projectiles and tweens run on. Each
// battle scene holds one. Two stops and one resume restore what was there before the first
// stop; a resume after the hero's death leaves the lost battle stopped. Main thread.
class TimeService : public Singleton<TimeService> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.TimeService";
    static constexpr const char* ShaderVelocityKey = "_Velocity";

    Engine::Ref<BlockGame::LevelDockBehavior> levelDockBehavior;
    Engine::Ref<Battle::Warrior> warrior;
    Engine::Ref<Engine::SpriteRenderer> background;

    float TimeScale() const { return timeScale; }
    // The scale of the battle running now: 1 without a battle.
    static float CurrentTimeScale();

    void StopGame();
    void ResumeGame();
    void SetBackgroundSpeed(float speed);

protected:
    void OnCreated() override;

private:
    float backgroundDefaultSpeed = 0.0f;
    float timeScale = 1.0f;
    bool stopped = false;
};

}  // namespace Velmora
