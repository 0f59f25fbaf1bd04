#pragma once

#include "engine/tasks/Routine.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

class LevelRepresentation;

// A board animation asset: what the board plays over its empty cells when a level starts and
// when a game is lost. Each play hands back a routine body that the board controller runs over
// frames on itself; nothing happens until it runs. The board must outlive the routine (the
// controller stops the routine before it replaces the board). onCompleted may be empty. The
// asset belongs to the game settings and lives for the process. Main thread.
class LevelAnimation {
public:
    virtual ~LevelAnimation() = default;

    virtual Engine::RoutineBody PlayStartAnimation(LevelRepresentation& board, SimpleCallback onCompleted) = 0;
    virtual Engine::RoutineBody PlayLoseAnimation(LevelRepresentation& board, SimpleCallback onCompleted) = 0;
    // Stops whatever the asset is running.
    virtual void Clear() = 0;
};

}  // namespace Velmora::BlockGame
