#pragma once

#include "engine/content/ContentLoader.h"
#include "engine/core/Transform.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "scenes/game/GameWorldBuilder.h"
#include "shell/ui/UIController.h"

namespace Stonewake::Scenes {

// The "Game" scene's battle: every game of the scene is also a battle above the board, which
// deals every dock after the level's first. Only an adventure battle level is won by its last
// wave; the other levels and the classic mode end by their own goal. Layout from
// "battle/layout.json"; content errors throw Engine::ContentError.
BattleScene BuildGameBattle(Engine::ContentLoader& content, const GameWorld& world, Velmora::BlockGame::UIController& ui, Engine::Transform& templates);

}  // namespace Stonewake::Scenes
