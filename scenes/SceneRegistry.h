#pragma once

namespace Engine {
class Runtime;
}

namespace Stonewake::Scenes {

// Registers the game's scenes and the start-up hooks that must run before the first of them.
void RegisterScenes(Engine::Runtime& runtime);

// The scene the player loads first.
inline constexpr const char* FirstSceneName = "Boot";

}  // namespace Stonewake::Scenes
