#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Scene;
}

namespace Stonewake::Scenes {

// The development shortcut of the player's --level option: on the menu's first frame it starts
// the given adventure level the way the adventure page's play button does. Main thread.
class StartLevelShortcut final : public Engine::Component {
public:
    int levelIndex = 0;

    // Adds the shortcut to the menu scene being built.
    static void AddTo(Engine::Scene& scene, int levelIndex);

    void Start() override;
};

}  // namespace Stonewake::Scenes
