#pragma once

#include <functional>
#include <optional>

#include "puzzle/game/ActiveSession.h"

namespace Velmora::BlockGame {

// The developer panel's game buttons: fail or complete the running level, or reload "Game"
// with a restarted, previous, next, classic or adventure session. Main thread.
class DevPanelGameButtons {
public:
    enum class Button { Fail, Complete, Restart, Previous, Next, Classic, Adventure };

    // Loads the "Game" scene for the session now current; supplied by the scene that owns the panel.
    using GameLoader = std::function<void()>;

    explicit DevPanelGameButtons(GameLoader loadGame);

    // Next, previous and classic exist in the adventure; adventure in the classic game.
    static bool IsShown(Button button, GameMode mode);
    // The session a reloading button starts, or none (fail, complete, classic in the classic
    // game, adventure in the adventure). maxReachedLevelIndex is the "level" save's index.
    static std::optional<ActiveSession> SessionFor(Button button, const ActiveSession& current, int maxReachedLevelIndex);

    // Runs the button: fail and complete go to the level controller; the others cover the
    // screen, unload the game and load the session of SessionFor.
    void Press(Button button, int maxReachedLevelIndex);

private:
    GameLoader loadGame;
};

}  // namespace Velmora::BlockGame
