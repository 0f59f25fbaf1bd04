#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace Velmora::Core {

// A scene named by its path, looked up among the loaded scenes when read (and looked up again
// while it is not loaded). Main thread.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string scenePath_) : scenePath(std::move(scenePath_)) {}

    const std::string& ScenePath() const { return scenePath; }
    // Null while no loaded scene has the path.
    Engine::Scene* Scene() const;
    bool IsValid() const { return !scenePath.empty(); }
    operator std::string() const { return scenePath; }
    bool Equals(const Engine::Scene* scene) const { return Scene() == scene; }
    bool Equals(const SceneReference& other) const { return Scene() == other.Scene(); }

    // Serialisation needs nothing beyond the path.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

private:
    std::string scenePath;
};

}  // namespace Velmora::Core
