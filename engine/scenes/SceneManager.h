#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/scenes/AsyncOperation.h"

namespace Engine {

class Runtime;

// Scenes are built by code registered under a name. Loads are additive and happen at the start
// of the next frame; unloads queued before a load are carried out first, so an old scene is gone
// before a new one is built. The persistent scene holds objects kept across scene loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    static SceneManager& Instance();

    void RegisterScene(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    // Scenes count in the order in which they were first registered (their build index).
    int BuildIndexOf(const std::string& name) const;
    // The scene registered at that build index, or null.
    const std::string* SceneNameAtBuildIndex(int buildIndex) const;

    void LoadScene(const std::string& name);
    AsyncOperationHandle LoadSceneAsync(const std::string& name);
    AsyncOperationHandle UnloadSceneAsync(const std::string& name);
    AsyncOperationHandle UnloadSceneAsync(Scene& scene);

    // Builds a scene at once (start-up and tests); its objects wake before this returns.
    Scene& LoadSceneNow(const std::string& name);

    Scene* GetSceneByName(const std::string& name) const;
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    Scene& GetSceneAt(int index) const { return *scenes.at(static_cast<std::size_t>(index)); }
    Scene* ActiveScene() const { return activeScene; }
    void SetActiveScene(Scene& scene) { activeScene = &scene; }
    Scene& PersistentScene();
    void MoveObjectToScene(Object& object, Scene& scene);

    // Every component of type T in the loaded scenes (persistent one included).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = true) const {
        std::vector<T*> found;
        auto visit = [&](const Scene& scene) {
            for (Object* object : scene.AllObjects()) {
                if (object->IsDestroyPending() || (!includeInactive && !object->ActiveInHierarchy())) continue;
                for (T* typed : object->GetComponents<T>()) found.push_back(typed);
            }
        };
        for (const auto& scene : scenes) visit(*scene);
        if (persistent) visit(*persistent);
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Carries out queued unloads, then queued loads (the frame loop calls it).
    void ProcessPending();
    // Destroys every scene, the persistent one last (runtime shutdown).
    void UnloadEverything();

private:
    struct PendingLoad {
        std::string name;
        AsyncOperationHandle operation;
    };
    struct PendingUnload {
        Scene* scene;
        AsyncOperationHandle operation;
    };

    Scene& Build(const std::string& name);
    void Unload(Scene& scene);

    Runtime& runtime;
    std::map<std::string, Builder> builders;
    std::vector<std::string> buildOrder;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* activeScene = nullptr;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    int nextHandle = 1;
};

}  // namespace Engine
