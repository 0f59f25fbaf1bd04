#pragma once

#include "engine/content/ContentNode.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

// Builds the completion page of the "Game" scene from "game/complete.json" on the page
// controller's canvas: the dimmed background, the won and the lost window (each with its world,
// waves, bar, percentage and road button), the coins earned and the skill-tree button; then the
// three end pages that the game's flow never shows, from its "endPages". Every end page sorts
// above the rest of the canvas ("sortingOrder"). Positions
// and sizes are canvas units of the 1080-wide reference screen from the screen's centre. Content
// errors throw ContentError.
Velmora::BlockGame::UIComplete& BuildCompletePage(const Engine::ContentNode& complete, Velmora::BlockGame::UIController& controller);

// Lets the page read the scene's battle (its waves, the coins it earned, an affordable upgrade)
// and show the skill-tree page over the menu.
void ReadBattleFigures(Velmora::BlockGame::UIComplete& page, const BattleScene& battle);

}  // namespace Stonewake::Scenes
