/*
 * Takes the player from the game scene back to the menu. Awake wires the button, and both a click
 * and a direct ReturnToMenu call take the same road. The claim made through UIComplete lets just
 * one road run per scene.
 */
#include "puzzle/menu/MenuButton.h"

#include "appflow/bootstrap/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameConsts.h"
#include "puzzle/scene/GameController.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/overlay/Overlay.h"
#include "shell/save/SaveController.h"

namespace Velmora::BlockGame {

void MenuButton::Awake() {
    if (!Engine::SceneManager::Instance().IsRegistered(GameConsts::SCENE_MENU)) {
        Engine::Object::Destroy(&GetObject());
        // Returning before the subscription leaves the button reference empty, so OnDestroy has
        // nothing to undo.
        return;
    }
    UIComplete::PrepareRoad();
    button = GetObject().GetComponent<Engine::Button>();
    if (Engine::Button* own = button.Get()) own->OnClick.Subscribe(this, &MenuButton::OnButtonClicked);
}

void MenuButton::OnDestroy() {
    if (Engine::Button* own = button.Get()) own->OnClick.Unsubscribe(this, &MenuButton::OnButtonClicked);
}

void MenuButton::OnButtonClicked() { ReturnToMenu(); }

void MenuButton::ReturnToMenu() {
    // One road out of a scene: the first of this and the end windows' roads wins.
    if (!UIComplete::TryBeginRoad()) return;
    // The save comes before the board is unloaded, and the menu load waits for the unload's
    // callback.
    Overlay::Show(OverlayDuration, [] {
        SaveController::Save(true);
        GameController::Unload([] { Bootstrap::SceneLoader::LoadMenu().Forget(); });
    });
}

}  // namespace Velmora::BlockGame
