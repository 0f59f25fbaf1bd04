#include "scenes/SceneRegistry.h"

#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"

namespace Stonewake::Scenes {

void RegisterScenes(Engine::Runtime& runtime) {
    // The boot scene stays loaded for the whole run; content scenes load beside it.
    runtime.GetSceneManager().RegisterScene("Boot", [](Engine::Scene&) {});
}

}  // namespace Stonewake::Scenes
