/*
 * Replaces the current content scene with the menu or the game, one switch at a time. Both public
 * loads first check a flag kept per runtime, then run the same coroutine, which raises the flag,
 * unloads both content scenes and starts the new load. The flag falls when that coroutine ends,
 * whether it finished or threw.
 */
#include "appflow/bootstrap/SceneLoader.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/DelayFrames.h"
#include "foundation/logging/Debug.h"
#include "puzzle/game/GameConsts.h"

namespace Velmora::Bootstrap {

namespace {

// Whether a switch is under way, per running engine.
struct SceneLoaderState {
    explicit SceneLoaderState(Engine::Runtime&) {}
    // Shared with the running switch, which may outlive the engine at shutdown.
    std::shared_ptr<bool> loading = std::make_shared<bool>(false);
};

SceneLoaderState& State() { return Engine::Runtime::Current().GetService<SceneLoaderState>(); }

// Clears the flag however the switch ends, so a failed one does not block the next.
struct LoadingScope {
    LoadingScope() : loading(State().loading) { *loading = true; }
    // Goes through its own pointer, not State(), because the runtime may be gone when a suspended
    // switch is destroyed.
    ~LoadingScope() { *loading = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

    std::shared_ptr<bool> loading;
};

// The name is taken by value so that it lives in the coroutine's frame across the suspensions.
Engine::Task<void> SwitchTo(std::string sceneName) {
    LoadingScope scope;
    // The requested scene is unloaded too if it is open, so asking for the menu from the menu
    // loads it afresh.
    co_await SceneLoader::TryUnloadScene(BlockGame::GameConsts::SCENE_MENU);
    co_await SceneLoader::TryUnloadScene(BlockGame::GameConsts::SCENE_GAME);
    Engine::SceneManager::Instance().LoadScene(sceneName);
}

bool RefuseWhileLoading(const char* sceneName) {
    if (!*State().loading) return false;
    Debug::LogWarning(std::string("[SceneLoader] A scene is already being loaded: \"") + sceneName + "\" is ignored.");
    return true;
}

}  // namespace

Engine::Task<void> SceneLoader::LoadMenu() {
    if (RefuseWhileLoading(BlockGame::GameConsts::SCENE_MENU)) co_return;
    co_await SwitchTo(BlockGame::GameConsts::SCENE_MENU);
}

void SceneLoader::LoadGame() {
    if (RefuseWhileLoading(BlockGame::GameConsts::SCENE_GAME)) return;
    // Nobody awaits this task, so Forget lets it run on by itself.
    SwitchTo(BlockGame::GameConsts::SCENE_GAME).Forget();
}

bool SceneLoader::IsLoading() { return *State().loading; }

Engine::Task<void> SceneLoader::TryUnloadScene(std::string sceneName) {
    // A scene that isn't loaded completes at once, which lets SwitchTo name both scenes without
    // knowing which is open.
    if (!IsSceneLoaded(sceneName)) co_return;
    Engine::AsyncOperationHandle operation = Engine::SceneManager::Instance().UnloadSceneAsync(sceneName);
    while (operation && !operation->IsDone()) co_await Engine::NextFrame();
}

bool SceneLoader::IsSceneLoaded(const std::string& sceneName) {
    const Engine::SceneManager& scenes = Engine::SceneManager::Instance();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        const Engine::Scene& scene = scenes.GetSceneAt(index);
        // A scene that is listed but not loaded doesn't count, and the search goes on past it.
        if (scene.Name() == sceneName && scene.IsLoaded()) return true;
    }
    return false;
}

}  // namespace Velmora::Bootstrap
