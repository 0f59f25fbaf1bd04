#include "foundation/utils/SceneReference.h"

#include "engine/scenes/SceneManager.h"

namespace Velmora::Core {

Engine::Scene* SceneReference::Scene() const {
    // Scenes are named by their path here; the lookup is cheap, so nothing stale is cached.
    return scenePath.empty() ? nullptr : Engine::SceneManager::Instance().GetSceneByName(scenePath);
}

}  // namespace Velmora::Core
