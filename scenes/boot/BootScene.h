#pragma once

namespace Engine {
class Scene;
}

namespace Stonewake::Scenes {

inline constexpr const char* BootSceneName = "Boot";
// The content scene of a level.
inline constexpr const char* GameSceneName = "Game";

// Builds "Boot", which stays loaded for the whole run: the start-up object carrying the
// Initializer with the ProjectInitSettings from content (its modules run before any other
// component of the scene wakes); the object "Boot" with the company pages, the rate prompt and
// the SDKEnvironmentRouter authored in "boot/boot.json"; and the scene's container, whose
// GameInstaller builds the application state machine that takes the game from the boot state
// to the menu. A content error is logged and quits.
void BuildBootScene(Engine::Scene& scene);

}  // namespace Stonewake::Scenes
