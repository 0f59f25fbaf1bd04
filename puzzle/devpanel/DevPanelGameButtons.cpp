#include "puzzle/devpanel/DevPanelGameButtons.h"

#include <algorithm>

#include "puzzle/scene/GameController.h"
#include "puzzle/turn/LevelController.h"
#include "shell/overlay/Overlay.h"

namespace Velmora::BlockGame {

namespace {

constexpr float OverlayDuration = 0.3f;
constexpr float CompleteDelay = 0.1f;

}  // namespace

DevPanelGameButtons::DevPanelGameButtons(GameLoader loadGame_) : loadGame(std::move(loadGame_)) {}

bool DevPanelGameButtons::IsShown(Button button, GameMode mode) {
    switch (button) {
        case Button::Next:
        case Button::Previous:
        case Button::Classic: return mode != GameMode::Classic;
        case Button::Adventure: return mode == GameMode::Classic;
        default: return true;
    }
}

std::optional<ActiveSession> DevPanelGameButtons::SessionFor(Button button, const ActiveSession& current,
                                                            int maxReachedLevelIndex) {
    switch (button) {
        case Button::Restart: return current;
        case Button::Previous: return ActiveSession(current.GameMode(), std::max(0, current.LevelIndex() - 1));
        case Button::Next: return ActiveSession(current.GameMode(), std::max(0, current.LevelIndex() + 1));
        case Button::Classic:
            if (current.GameMode() == GameMode::Classic) return std::nullopt;
            return ActiveSession(GameMode::Classic, 0);
        case Button::Adventure:
            if (current.GameMode() == GameMode::Adventure) return std::nullopt;
            return ActiveSession(GameMode::Adventure, std::max(0, maxReachedLevelIndex));
        default: return std::nullopt;
    }
}

void DevPanelGameButtons::Press(Button button, int maxReachedLevelIndex) {
    if (button == Button::Fail) {
        LevelController::OnGameFailed();
        return;
    }
    if (button == Button::Complete) {
        LevelController::CompleteGame(CompleteDelay);
        return;
    }
    const std::optional<ActiveSession> session = SessionFor(button, ActiveSession::Current(), maxReachedLevelIndex);
    if (!session) return;
    GameLoader loader = loadGame;
    Overlay::Show(OverlayDuration, [session, loader] {
        GameController::Unload();
        ActiveSession::SetSession(*session);
        if (loader) loader();
    });
}

}  // namespace Velmora::BlockGame
