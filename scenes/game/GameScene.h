#pragma once

namespace Engine {
class Scene;
}

namespace Stonewake::Scenes {

// Builds "Game": the world (camera, backdrop, board, dock, dragged figure), the effects, the
// page controller's canvas with the in-game page, and the root object whose GameController
// sets the scene's controllers up and starts the game of the active session. Needs the start-up
// modules to have run (the game settings, the save store, the sound list); every authored value
// comes from content under "game/". A content error is logged and leaves the scene empty.
void BuildGameScene(Engine::Scene& scene);

}  // namespace Stonewake::Scenes
