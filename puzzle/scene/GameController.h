#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

class LevelController;
class UIController;

// The root component of the "Game" scene. When its object wakes it sets up the scene's
// controllers (siblings on its object) in their fixed order, and the state they keep belongs to
// the scene, so every load of the scene starts a clean game; on the scene's first frame it loads the game the active session names and shows
// the in-game page. It must wake after the scene's camera and canvas. Main thread.
class GameController final : public Engine::Component {
public:
    // Authored with the scene.
    Engine::Ref<UIController> uiController;

    void Awake() override;
    void Start() override;

    // Unloads the level, then runs the callback (may be empty).
    static void Unload(SimpleCallback callback = {});

    static BlockGame::LevelController* LevelController();
};

}  // namespace Velmora::BlockGame
