#pragma once

namespace Engine {
class Scene;
}

namespace Stonewake::Scenes {

inline constexpr const char* BootSceneName = "Boot";
// The content scene the boot scene hands over to, when one is registered.
inline constexpr const char* GameSceneName = "Game";

// Builds "Boot": the start-up object carrying the Initializer with the ProjectInitSettings from
// content, whose modules run before any other component of the scene wakes. Until the app flow
// takes over scene loading, the boot scene then loads "Game" when that scene is registered.
void BuildBootScene(Engine::Scene& scene);

}  // namespace Stonewake::Scenes
