#pragma once

#include <optional>

namespace Engine {
class Runtime;
}

namespace Stonewake::Scenes {

// Choices of the player's command line that shape the scenes.
struct SceneOptions {
    // A development shortcut: the first menu opens this adventure level (0-based) at once.
    std::optional<int> startLevelIndex;
};

// Registers the game's scenes and the start-up hooks that must run before the first of them.
void RegisterScenes(Engine::Runtime& runtime, SceneOptions options = {});

// The scene the player loads first.
inline constexpr const char* FirstSceneName = "Boot";

}  // namespace Stonewake::Scenes
