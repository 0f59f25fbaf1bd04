#pragma once

#include "puzzle/turn/LevelController.h"

namespace Velmora::Battle {

// The board's level has ended (won, lost, or failing for a stuck board): the battle that runs
// with it must stop answering. False without a board, so a battle alone keeps running.
inline bool IsLevelOver() { return BlockGame::LevelController::Instance() != nullptr && !BlockGame::LevelController::IsGameActive(); }

}  // namespace Velmora::Battle
