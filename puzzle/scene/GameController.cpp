#include "puzzle/scene/GameController.h"

#include "engine/core/Object.h"
#include "engine/core/SceneState.h"
#include "foundation/logging/Debug.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/drag/RaycastController.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/scene/GameData.h"
#include "puzzle/scene/LevelSizeController.h"
#include "puzzle/score/ComboManager.h"
#include "puzzle/score/Score.h"
#include "puzzle/turn/LevelController.h"
#include "shell/effects/FloatingTextController.h"
#include "shell/effects/ParticlesController.h"
#include "shell/skins/SkinController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

// The scene's controllers, cached when the root wakes.
struct GameControllerState {
    Engine::Ref<ParticlesController> particlesController;
    Engine::Ref<FloatingTextController> floatingTextController;
    Engine::Ref<BlockGame::LevelController> levelController;
    Engine::Ref<SkinController> skinController;
    Engine::Ref<ComboManager> comboManager;
    Engine::Ref<RaycastController> raycastController;
    Engine::Ref<LevelSizeController> levelSizeController;
};

GameControllerState& State() { return Engine::SceneState<GameControllerState>(); }

}  // namespace

BlockGame::LevelController* GameController::LevelController() { return State().levelController.Get(); }

void GameController::Awake() {
    GameData* data = GameData::Data();
    if (data == nullptr) {
        Debug::LogError(
            "[GameController]: The game settings are missing. Add the \"Game Settings\" module to the project's start-up settings "
            "and link the game settings asset to it.");
        return;
    }

    Engine::Object& object = GetObject();
    GameControllerState& state = State();
    state.particlesController = object.GetComponent<ParticlesController>();
    state.floatingTextController = object.GetComponent<FloatingTextController>();
    state.levelController = object.GetComponent<BlockGame::LevelController>();
    state.skinController = object.GetComponent<SkinController>();
    state.comboManager = object.GetComponent<ComboManager>();
    state.raycastController = object.GetComponent<RaycastController>();
    state.levelSizeController = object.GetComponent<LevelSizeController>();
    LevelSizeController* levelSizeController = state.levelSizeController.Get();
    RaycastController* raycastController = state.raycastController.Get();
    ParticlesController* particlesController = state.particlesController.Get();
    FloatingTextController* floatingTextController = state.floatingTextController.Get();
    ComboManager* comboManager = state.comboManager.Get();
    SkinController* skinController = state.skinController.Get();
    BlockGame::LevelController* levelController = state.levelController.Get();

    // The board and the dock keep the layout the scene authored; a screen without a preset is only reported.
    if (levelSizeController) levelSizeController->GetRecommendedScreenSize();
    Score::Init(data->ScoreData());
    Collectables::Init();
    if (uiController) uiController->Init();
    if (raycastController) raycastController->Init();
    if (particlesController) particlesController->Init();
    if (floatingTextController) floatingTextController->Init();
    if (comboManager) comboManager->Init();
    if (skinController) skinController->Init();
    if (levelController) levelController->Init(&data->LevelDatabase());
    if (uiController) uiController->InitPages();
}

void GameController::Start() {
    BlockGame::LevelController* level = LevelController();
    if (level != nullptr) {
        const ActiveSession& session = ActiveSession::Current();
        switch (session.GameMode()) {
            case GameMode::Classic:
                level->LoadClassicMode();
                break;
            case GameMode::Adventure:
                level->LoadLevelWithID(session.LevelIndex());
                break;
            default:
                Debug::LogError("Unknown game mode.");
                break;
        }
    }
    if (UIController::GetPage<UIGame>() != nullptr) UIController::ShowPage<UIGame>();
}

void GameController::Unload(SimpleCallback callback) {
    if (BlockGame::LevelController* level = LevelController()) level->UnloadLevel();
    if (callback) callback();
}

}  // namespace Velmora::BlockGame
