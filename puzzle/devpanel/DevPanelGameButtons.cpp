#include "puzzle/devpanel/DevPanelGameButtons.h"

#include <algorithm>
#include <array>

#include "appflow/bootstrap/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/events/SubscriberKey.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/turn/LevelController.h"
#include "shell/overlay/Overlay.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

namespace {

using Action = DevPanelGameButtons::Action;

constexpr std::array AllActions{Action::Fail,     Action::Complete, Action::Restart,  Action::Previous,
                                Action::Next,     Action::Classic,  Action::Adventure};

int MaxReachedLevelIndex() {
    const LevelSave* save = SaveController::GetSaveObject<LevelSave>(LevelSave::Key);
    return save != nullptr ? save->MaxReachedLevelIndex : 0;
}

}  // namespace

Engine::Ref<Engine::Button>* DevPanelGameButtons::ButtonOf(Action action) {
    switch (action) {
        case Action::Fail: return &failLevelButton;
        case Action::Complete: return &completeLevelButton;
        case Action::Restart: return &restartLevelButton;
        case Action::Previous: return &prevLevelButton;
        case Action::Next: return &nextLevelButton;
        case Action::Classic: return &classicModeButton;
        case Action::Adventure: return &adventureModeButton;
    }
    return nullptr;
}

void DevPanelGameButtons::Awake() {
    for (Action action : AllActions) {
        if (Engine::Button* button = ButtonOf(action)->Get()) {
            button->OnClick.Subscribe(Engine::SubscriberKey::Of(*this, static_cast<int>(action)), [this, action] { Press(action); });
        }
    }
}

void DevPanelGameButtons::OnDestroy() {
    for (Action action : AllActions) {
        if (Engine::Button* button = ButtonOf(action)->Get()) button->OnClick.Unsubscribe(Engine::SubscriberKey::Of(*this, static_cast<int>(action)));
    }
}

void DevPanelGameButtons::OnEnable() {
    const GameMode mode = ActiveSession::Current().GameMode();
    for (Action action : AllActions) {
        if (Engine::Button* button = ButtonOf(action)->Get()) button->GetObject().SetActive(IsShown(action, mode));
    }
}

bool DevPanelGameButtons::IsShown(Action action, GameMode mode) {
    switch (action) {
        case Action::Next:
        case Action::Previous:
        case Action::Classic: return mode != GameMode::Classic;
        case Action::Adventure: return mode == GameMode::Classic;
        default: return true;
    }
}

std::optional<ActiveSession> DevPanelGameButtons::SessionFor(Action action, const ActiveSession& current, int maxReachedLevelIndex) {
    switch (action) {
        case Action::Restart: return current;
        case Action::Previous: return ActiveSession(current.GameMode(), std::max(0, current.LevelIndex() - 1));
        // Past the last level the level database deals a random one.
        case Action::Next: return ActiveSession(current.GameMode(), std::max(0, current.LevelIndex() + 1));
        case Action::Classic:
            if (current.GameMode() == GameMode::Classic) return std::nullopt;
            return ActiveSession(GameMode::Classic, 0);
        case Action::Adventure:
            if (current.GameMode() == GameMode::Adventure) return std::nullopt;
            return ActiveSession(GameMode::Adventure, std::max(0, maxReachedLevelIndex));
        default: return std::nullopt;
    }
}

void DevPanelGameButtons::Press(Action action) {
    const std::optional<ActiveSession> session = SessionFor(action, ActiveSession::Current(), MaxReachedLevelIndex());
    // A mode button for the mode already running does nothing, and the panel stays open.
    const bool modeSwitch = action == Action::Classic || action == Action::Adventure;
    if (modeSwitch && !session) return;
    if (DevPanel* panel = devPanel.Get()) panel->DisablePanel();
    if (action == Action::Fail) {
        LevelController::OnGameFailed();
        return;
    }
    if (action == Action::Complete) {
        LevelController::CompleteGame(CompleteDelay);
        return;
    }
    if (!session) return;
    const ActiveSession next = *session;
    Overlay::Show(OverlayDuration, [next] {
        GameController::Unload([next] {
            ActiveSession::SetSession(next);
            Bootstrap::SceneLoader::LoadGame();
        });
    });
}

}  // namespace Velmora::BlockGame
