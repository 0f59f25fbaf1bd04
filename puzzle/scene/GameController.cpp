#include "puzzle/scene/GameController.h"

#include "engine/core/Object.h"
#include "foundation/logging/Debug.h"
#include "puzzle/board/ActiveSession.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/drag/RaycastController.h"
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

void GameController::Awake() {
    GameData* data = GameData::Data();
    if (data == nullptr) {
        Debug::LogError(
            "[GameController]: The game settings are missing. Add the \"Game Settings\" module to the project's start-up settings "
            "and link the game settings asset to it.");
        return;
    }

    Engine::Object& object = GetObject();
    particlesController = object.GetComponent<ParticlesController>();
    floatingTextController = object.GetComponent<FloatingTextController>();
    levelController = object.GetComponent<BlockGame::LevelController>();
    skinController = object.GetComponent<SkinController>();
    comboManager = object.GetComponent<ComboManager>();
    raycastController = object.GetComponent<RaycastController>();
    levelSizeController = object.GetComponent<LevelSizeController>();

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
    BlockGame::LevelController* level = levelController.Get();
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
    if (BlockGame::LevelController* level = levelController.Get()) level->UnloadLevel();
    if (callback) callback();
}

}  // namespace Velmora::BlockGame
