#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "puzzle/devpanel/DevPanel.h"
#include "puzzle/game/ActiveSession.h"

namespace Velmora::BlockGame {

// The developer panel's game buttons, beside the DevPanel: fail or complete the running level,
// or reload "Game" with a restarted, previous, next, classic or adventure session. Main thread.
class DevPanelGameButtons final : public Engine::Component {
public:
    enum class Action { Fail, Complete, Restart, Previous, Next, Classic, Adventure };

    static constexpr float OverlayDuration = 0.3f;
    static constexpr float CompleteDelay = 0.1f;

    // Authored with the scene.
    Engine::Ref<Engine::Button> failLevelButton;
    Engine::Ref<Engine::Button> completeLevelButton;
    Engine::Ref<Engine::Button> nextLevelButton;
    Engine::Ref<Engine::Button> prevLevelButton;
    Engine::Ref<Engine::Button> restartLevelButton;
    Engine::Ref<Engine::Button> classicModeButton;
    Engine::Ref<Engine::Button> adventureModeButton;
    Engine::Ref<DevPanel> devPanel;

    void Awake() override;
    // Shows the buttons that make sense in the running mode.
    void OnEnable() override;
    void OnDestroy() override;

    // Next, previous and classic exist in the adventure; adventure in the classic game.
    static bool IsShown(Action action, GameMode mode);
    // The session a reloading button starts, or none (fail, complete, classic in the classic
    // game, adventure in the adventure). maxReachedLevelIndex is the "level" save's index.
    static std::optional<ActiveSession> SessionFor(Action action, const ActiveSession& current, int maxReachedLevelIndex);

    // Runs the button: fail and complete go to the level controller; the others cover the
    // screen, unload the game and load the session of SessionFor.
    void Press(Action action);

private:
    Engine::Ref<Engine::Button>* ButtonOf(Action action);
};

}  // namespace Velmora::BlockGame
