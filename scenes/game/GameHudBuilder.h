#pragma once

#include "engine/content/ContentNode.h"
#include "puzzle/hud/UIGame.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

// Builds the in-game page of the "Game" scene from "game/hud.json" on the page controller's
// canvas: the live and best score labels, the three goal panels with their templates and combo
// effects, the goal popup, the no-space label and the revive popup. Positions and sizes are
// canvas units of the 1080-wide reference screen, measured from the top centre of the safe area
// unless a section says otherwise. Content errors throw ContentError.
Velmora::BlockGame::UIGame& BuildGameHud(const Engine::ContentNode& hud, Velmora::BlockGame::UIController& controller);

}  // namespace Stonewake::Scenes
