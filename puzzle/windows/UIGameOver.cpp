#include "puzzle/windows/UIGameOver.h"

#include "appflow/bootstrap/SceneLoader.h"
#include "puzzle/scene/GameController.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

void UIGameOver::PlayShowAnimation() {
    FadeIn();
    UIController::OnPageOpened(*this);
}

void UIGameOver::StartRoad() {
    GameController::Unload([] { Bootstrap::SceneLoader::LoadGame(); });
}

}  // namespace Velmora::BlockGame
