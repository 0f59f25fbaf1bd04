#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Engine {

SceneManager::SceneManager(Runtime& runtime_) : runtime(runtime_) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() { return Runtime::Current().GetSceneManager(); }

void SceneManager::RegisterScene(std::string name, Builder builder) {
    if (!builders.contains(name)) buildOrder.push_back(name);
    builders[std::move(name)] = std::move(builder);
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildOrder.size(); ++i) {
        if (buildOrder[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string* SceneManager::SceneNameAtBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder.size())) return nullptr;
    return &buildOrder[static_cast<std::size_t>(buildIndex)];
}

bool SceneManager::IsRegistered(const std::string& name) const { return builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

AsyncOperationHandle SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("SceneManager: no scene is registered as \"" + name + "\"");
    auto operation = std::make_shared<AsyncOperation>();
    pendingLoads.push_back({name, operation});
    return operation;
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Warning("[SceneManager] Cannot unload \"{}\": it is not loaded", name);
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

AsyncOperationHandle SceneManager::UnloadSceneAsync(Scene& scene) {
    for (const PendingUnload& pending : pendingUnloads) {
        if (pending.scene == &scene) return pending.operation;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pendingUnloads.push_back({&scene, operation});
    return operation;
}

Scene& SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("SceneManager: no scene is registered as \"" + name + "\"");
    return Build(name);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::PersistentScene() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("DontDestroyOnLoad", nextHandle++, true);
        persistent->loaded = true;
    }
    return *persistent;
}

void SceneManager::MoveObjectToScene(Object& object, Scene& scene) {
    if (object.GetTransform().Parent() != nullptr)
        throw std::logic_error("SceneManager::MoveObjectToScene: only root objects can change scenes");
    scene.Adopt(object);
}

void SceneManager::ProcessPending() {
    std::vector<PendingUnload> unloads = std::move(pendingUnloads);
    pendingUnloads.clear();
    for (PendingUnload& pending : unloads) {
        Unload(*pending.scene);
        pending.operation->Complete();
    }
    std::vector<PendingLoad> loads = std::move(pendingLoads);
    pendingLoads.clear();
    for (PendingLoad& pending : loads) {
        Build(pending.name);
        pending.operation->Complete();
    }
}

Scene& SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, nextHandle++, false);
    Scene& built = *scene;
    scenes.push_back(std::move(scene));
    if (activeScene == nullptr) activeScene = &built;
    // Objects made by the builder land in this scene even when another one is active.
    Scene* previousActive = activeScene;
    activeScene = &built;
    runtime.BeginBatch();
    Guarded([&] { builders.at(name)(built); }, [&](std::string_view what) {
        // A scene that cannot be built (bad content, most often) stops the player with its message.
        Log::Error("[SceneManager] Building scene \"{}\" failed: {}", name, what);
        Application::Quit(1);
    });
    built.loaded = true;
    // The objects wake with their scene still active, so what they create or keep per scene
    // (scene state included) belongs to it.
    runtime.EndBatch();
    activeScene = previousActive;
    return built;
}

void SceneManager::Unload(Scene& scene) {
    const auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (found == scenes.end()) return;
    const std::vector<Object*> roots = scene.RootObjects();
    for (Object* root : roots) runtime.DestroyNow(*root);
    std::unique_ptr<Scene> removed = std::move(*found);
    scenes.erase(found);
    removed->loaded = false;
    if (activeScene == removed.get()) activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::UnloadEverything() {
    while (!scenes.empty()) Unload(*scenes.back());
    if (persistent) {
        const std::vector<Object*> roots = persistent->RootObjects();
        for (Object* root : roots) runtime.DestroyNow(*root);
        persistent.reset();
    }
}

}  // namespace Engine
