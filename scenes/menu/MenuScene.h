#pragma once

namespace Engine {
class Scene;
}

namespace Stonewake::Scenes {

inline constexpr const char* MenuSceneName = "Menu";

// Builds "Menu": the camera, the page controller's canvas with the first-time screen and the
// adventure page, and the root object whose MenuController sets the scene up and shows its start
// page. Needs the start-up modules to have run; every text and layout number comes from
// "menu/menu.json". A content error is logged and leaves the scene empty.
void BuildMenuScene(Engine::Scene& scene);

}  // namespace Stonewake::Scenes
