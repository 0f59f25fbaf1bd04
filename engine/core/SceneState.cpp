/*
 * Finds or creates the holder of per-scene state among a scene's root objects, and tears its parts
 * down newest first.
 */
#include "engine/core/SceneState.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Engine {

SceneStateHolder::~SceneStateHolder() {
    // Later parts may refer to earlier ones.
    while (!parts.empty()) parts.pop_back();
}

SceneStateHolder& SceneStateHolder::OfCurrentScene() {
    SceneManager& scenes = Runtime::Current().GetSceneManager();
    // With no active scene, the persistent scene is searched instead.
    Scene& scene = scenes.ActiveScene() != nullptr ? *scenes.ActiveScene() : scenes.PersistentScene();
    for (Object* root : scene.RootObjects()) {
        // A holder whose Ref tests false is passed over, so a fresh one is made.
        if (SceneStateHolder* holder = root->GetComponent<SceneStateHolder>(); holder != nullptr && Ref<SceneStateHolder>(holder)) return *holder;
    }
    Object& object = Object::Create("[Scene State]");
    object.SetHiddenInHierarchy(true);
    return object.AddComponent<SceneStateHolder>();
}

}  // namespace Engine
