#include "scenes/SceneRegistry.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/startup/StartupHooks.h"
#include "puzzle/game/GameConsts.h"
#include "scenes/boot/BootScene.h"
#include "scenes/game/GameScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/StartLevelShortcut.h"

namespace Stonewake::Scenes {

void RegisterScenes(Engine::Runtime& runtime, SceneOptions options) {
    Velmora::Core::RegisterStartupHooks(runtime);
    Engine::SceneManager& scenes = runtime.GetSceneManager();
    // The boot scene stays loaded for the whole run; content scenes load beside it.
    scenes.RegisterScene(BootSceneName, BuildBootScene);
    scenes.RegisterScene(GameSceneName, BuildGameScene);
    // The shortcut is taken by the first menu only.
    auto startLevel = std::make_shared<std::optional<int>>(options.startLevelIndex);
    scenes.RegisterScene(Velmora::BlockGame::GameConsts::SCENE_MENU, [startLevel](Engine::Scene& scene) {
        BuildMenuScene(scene);
        if (*startLevel) StartLevelShortcut::AddTo(scene, **startLevel);
        startLevel->reset();
    });
}

}  // namespace Stonewake::Scenes
