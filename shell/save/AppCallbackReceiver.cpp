#include "shell/save/AppCallbackReceiver.h"

#include "engine/time/Time.h"

namespace Velmora::BlockGame {

void SaveController::AppCallbackReceiver::SetAutoSaveDelay(float seconds) {
    autoSaveDelay = seconds;
    sinceAutoSave = 0.0f;
}

void SaveController::AppCallbackReceiver::Update() {
    if (autoSaveDelay <= 0.0f) return;
    sinceAutoSave += Engine::Time::DeltaTime();
    if (sinceAutoSave < autoSaveDelay) return;
    // Each wait starts anew after a save, as a repeated delay would.
    sinceAutoSave = 0.0f;
    SaveController::Save(false, true);
}

void SaveController::AppCallbackReceiver::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveController::Save(false, true);
}

void SaveController::AppCallbackReceiver::OnApplicationQuit() {
    SaveController::Save(false, true);
    SaveController::FinishWritesAtQuit();
}

}  // namespace Velmora::BlockGame
