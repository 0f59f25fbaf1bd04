#pragma once

#include "puzzle/game/ActiveSession.h"

namespace Velmora::BlockGame {

// Names and records shared by the scenes and the scene loader.
struct GameConsts {
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_MENU = "Menu";
    // The session used when none was set.
    static constexpr ActiveSession DEFAULT_SESSION_MODE{GameMode::Classic, 0};
};

}  // namespace Velmora::BlockGame
