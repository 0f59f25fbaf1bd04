#include "scenes/SceneRegistry.h"

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/startup/StartupHooks.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"

namespace Stonewake::Scenes {

void RegisterScenes(Engine::Runtime& runtime) {
    Velmora::Core::RegisterStartupHooks(runtime);
    // The boot scene stays loaded for the whole run; content scenes load beside it.
    runtime.GetSceneManager().RegisterScene(BootSceneName, BuildBootScene);
    runtime.GetSceneManager().RegisterScene(GameSceneName, BuildGameScene);
}

}  // namespace Stonewake::Scenes
