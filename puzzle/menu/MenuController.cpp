/*
 * Sets up the menu scene and carries the player from its pages into a game. Awake finds the
 * sibling controllers and prepares them, then Start picks the first page. The adventure page
 * reports back here when it opens and closes, which shows and hides the map. Adventure and classic
 * starts both end in LoadGame, where a per-scene flag lets the first one through.
 */
#include "puzzle/menu/MenuController.h"

#include "appflow/bootstrap/SceneLoader.h"
#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "foundation/logging/Debug.h"
#include "puzzle/map/MapControllerBehavior.h"
#include "puzzle/menu/UIAdventure.h"
#include "puzzle/menu/UILogin.h"
#include "puzzle/scene/GameData.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/ParticlesController.h"
#include "shell/overlay/Overlay.h"
#include "shell/skins/SkinController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

// Kept per scene rather than in the component, because the static methods reach it without an
// instance.
struct MenuControllerState {
    Engine::Ref<BlockGame::ParticlesController> particlesController;
    Engine::Ref<BlockGame::FloatingTextController> floatingTextController;
    Engine::Ref<BlockGame::SkinController> skinController;
    Engine::Ref<Map::MapControllerBehavior> mapController;
    bool loadingGame = false;
};

MenuControllerState& State() { return Engine::SceneState<MenuControllerState>(); }

}  // namespace

void MenuController::Awake() {
    if (GameData::Data() == nullptr) {
        // Logged without stopping: the other controllers and the pages are still set up, and just
        // the map is left without its Init.
        Debug::LogError(
            "[MenuController]: The game settings are missing. Add the \"Game Settings\" module to the project's start-up settings "
            "and link the game settings asset to it.");
    }
    Engine::Object& object = GetObject();
    MenuControllerState& state = State();
    state.particlesController = object.GetComponent<BlockGame::ParticlesController>();
    state.floatingTextController = object.GetComponent<BlockGame::FloatingTextController>();
    state.skinController = object.GetComponent<BlockGame::SkinController>();
    state.mapController = object.GetComponent<Map::MapControllerBehavior>();
    if (uiController) uiController->Init();
    if (BlockGame::ParticlesController* particles = state.particlesController.Get()) particles->Init();
    if (BlockGame::FloatingTextController* texts = state.floatingTextController.Get()) texts->Init();
    if (BlockGame::SkinController* skins = state.skinController.Get()) skins->Init();
    // The map needs the number of levels, which comes from the game settings, so it is prepared
    // only when both exist.
    if (Map::MapControllerBehavior* map = state.mapController.Get(); map != nullptr && GameData::Data() != nullptr)
        map->Init(GameData::Data()->LevelDatabase().AmountOfLevels());
    // Pages come last, after the effects, skins and map they may rely on.
    if (uiController) uiController->InitPages();
}

void MenuController::Start() {
    if (!uiController) return;
    if (Login::UILogin::IsFirstTimeUser()) {
        UIController::ShowPage<Login::UILogin>();
    } else {
        UIController::ShowPage<UIAdventure>();
    }
}

void MenuController::OnAdventureLevelClicked(int levelIndex) { LoadGame(ActiveSession(GameMode::Adventure, levelIndex)); }

void MenuController::LoadGame(const ActiveSession& session) {
    MenuControllerState& state = State();
    if (state.loadingGame) return;
    // Set before the overlay starts, so a second press during the 0.3 s cover is already refused.
    // Nothing here clears it again.
    state.loadingGame = true;
    // The session is stored before the load is requested, so the choice of mode and level is in
    // place by the time the game scene loads.
    ActiveSession::SetSession(session);
    Overlay::Show(OverlayDuration, [] { Bootstrap::SceneLoader::LoadGame(); }, true);
}

void MenuController::OnAdventurePageOpened() {
    // The reached level is read from the save at each opening, so the map follows progress made
    // since the last one.
    if (Map::MapControllerBehavior* map = State().mapController.Get()) map->Show(UIAdventure::MaxLevelReached());
}

void MenuController::OnAdventurePageClosed() {
    if (Map::MapControllerBehavior* map = State().mapController.Get()) map->Hide();
}

void MenuController::OnClassicModeSelected() { LoadGame(ActiveSession(GameMode::Classic, 0)); }

void MenuController::Unload(SimpleCallback callback) {
    if (callback) callback();
}

bool MenuController::IsLoadingGame() { return State().loadingGame; }

BlockGame::ParticlesController* MenuController::ParticlesController() { return State().particlesController.Get(); }
BlockGame::FloatingTextController* MenuController::FloatingTextController() { return State().floatingTextController.Get(); }
BlockGame::SkinController* MenuController::SkinController() { return State().skinController.Get(); }

}  // namespace Velmora::BlockGame
