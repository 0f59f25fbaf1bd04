#pragma once

#include "engine/content/ContentLoader.h"
#include "puzzle/devpanel/DevPanel.h"

namespace Stonewake::Scenes {

// Builds the developer panel of "Game" from "settings/devpanel.json": an object with its own
// canvas over the scene's, the toggle button and the column of game buttons. The panel's object
// switches itself off unless the developer panel is enabled. Content errors throw ContentError.
Velmora::BlockGame::DevPanel& BuildGameDevPanel(Engine::ContentLoader& content);

}  // namespace Stonewake::Scenes
