#pragma once

#include "engine/core/Component.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

// The hidden component on "[SAVE CALLBACK RECIEVER]": saves (unforced) when the application
// loses focus and when it quits (closing the window), then waits once, within a bound, for the
// writes to land, and turns a save that did not land into a failing exit code; runs the
// periodic auto-save in scaled game time.
class SaveController::AppCallbackReceiver final : public Engine::Component {
public:
    // 0 or less: no auto-save.
    void SetAutoSaveDelay(float seconds);

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    float autoSaveDelay = 0.0f;
    float sinceAutoSave = 0.0f;
};

}  // namespace Velmora::BlockGame
