/*
 * Pauses and resumes the battle by switching the time scale, hero animation, backdrop scroll and
 * dock input together. The stopped flag pairs the animation calls, so repeated stops or resumes
 * reach the animation once. The other settings are simply written again each time.
 */
#include "battle/time/TimeService.h"

#include "battle/hero/Warrior.h"
#include "battle/hud/CharacterVFXController.h"
#include "engine/tween/Tween.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/FloatingFigureBehavior.h"

namespace Velmora {

void TimeService::OnCreated() {
    Singleton<TimeService>::OnCreated();
    // Read once at creation, because StopGame later overwrites the material's value with 0 and
    // ResumeGame needs the authored speed.
    if (Engine::SpriteRenderer* backdrop = background.Get()) backgroundDefaultSpeed = backdrop->GetMaterial().GetVector(ShaderVelocityKey).x;
}

float TimeService::CurrentTimeScale() {
    TimeService* service = Instance();
    return service != nullptr ? service->TimeScale() : 1.0f;
}

void TimeService::StopGame() {
    timeScale = 0.0f;
    // A second stop must not remember the stopped speed as the one to restore.
    if (!stopped) {
        stopped = true;
        if (Battle::Warrior* hero = warrior.Get()) {
            if (CharacterVFXController* visual = hero->CharacterVFXController()) visual->StopAnimation();
        }
    }
    SetBackgroundSpeed(0.0f);
    if (BlockGame::LevelDockBehavior* dock = levelDockBehavior.Get()) dock->SetInputEnabled(false);
    // Cancelling the selection waits for the next frame, while the dock's input is already off.
    Engine::Tween::NextFrame(*this, [] { BlockGame::FloatingFigureBehavior::CancelSelection(); });
}

void TimeService::ResumeGame() {
    Battle::Warrior* hero = warrior.Get();
    // Leaving before any change keeps the scale at 0 and the stopped flag set. With no hero
    // assigned, the resume goes ahead.
    if (hero != nullptr && hero->IsDead()) return;
    timeScale = 1.0f;
    if (stopped) {
        stopped = false;
        if (hero != nullptr) {
            if (CharacterVFXController* visual = hero->CharacterVFXController()) visual->ResumeAnimation();
        }
    }
    SetBackgroundSpeed(backgroundDefaultSpeed);
    if (BlockGame::LevelDockBehavior* dock = levelDockBehavior.Get()) dock->SetInputEnabled(true);
}

void TimeService::SetBackgroundSpeed(float speed) {
    if (Engine::SpriteRenderer* backdrop = background.Get()) backdrop->GetMaterial().SetVector(ShaderVelocityKey, {speed, 0.0f, 0.0f, 0.0f});
}

}  // namespace Velmora
