/*
 * Brings up the menu scene when the state machine enters this state. Create takes the states
 * manager from the container and passes it to the base state; OnStateEnter then checks that the
 * scene is registered before it asks for the load.
 */
#include "appflow/mainmenu/MainMenuState.h"

#include "engine/scenes/SceneManager.h"
#include "engine/log/Log.h"
#include "puzzle/game/GameConsts.h"

namespace Velmora::MainMenu {

MainMenuState::MainMenuState(Engine::Ref<StatesManager::QVStatesManager> statesManager_)
    : QVState(std::move(statesManager_), "MainMenuState") {}

std::shared_ptr<MainMenuState> MainMenuState::Create(Engine::DiContainer& container) {
    return std::make_shared<MainMenuState>(container.ResolveSceneObject<StatesManager::QVStatesManager>());
}

Engine::Task<void> MainMenuState::OnStateEnter() {
    Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    if (!scenes.IsRegistered(BlockGame::GameConsts::SCENE_MENU)) {
        // Would leave the player on an empty screen with nothing in the log.
        Engine::Log::Error("[MainMenuState] This build has no \"Menu\" scene: there is no menu to show");
        co_return;
    }
    // The load is started but not awaited, so this task can finish before the menu scene is ready.
    scenes.LoadSceneAsync(BlockGame::GameConsts::SCENE_MENU);
    co_return;
}

}  // namespace Velmora::MainMenu
