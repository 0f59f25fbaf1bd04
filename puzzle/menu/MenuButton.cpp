#include "puzzle/menu/MenuButton.h"

#include "appflow/bootstrap/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameConsts.h"
#include "puzzle/scene/GameController.h"
#include "shell/audio/AudioController.h"
#include "shell/overlay/Overlay.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

namespace {

struct MenuRoadState {
    bool started = false;
};

MenuRoadState& State() { return Engine::SceneState<MenuRoadState>(); }

}  // namespace

void MenuButton::Awake() {
    if (!Engine::SceneManager::Instance().IsRegistered(GameConsts::SCENE_MENU)) {
        Engine::Object::Destroy(&GetObject());
        return;
    }
    // Taken while the scene is being built, so the state belongs to this scene.
    State();
    button = GetObject().GetComponent<Engine::Button>();
    if (Engine::Button* own = button.Get()) own->OnClick.Subscribe(this, &MenuButton::OnButtonClicked);
}

void MenuButton::OnDestroy() {
    if (Engine::Button* own = button.Get()) own->OnClick.Unsubscribe(this, &MenuButton::OnButtonClicked);
}

void MenuButton::OnButtonClicked() {
    MenuRoadState& state = State();
    if (state.started) return;
    state.started = true;
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
    Overlay::Show(OverlayDuration, [] {
        SaveController::Save(true);
        GameController::Unload([] { Bootstrap::SceneLoader::LoadMenu().Forget(); });
    });
}

}  // namespace Velmora::BlockGame
