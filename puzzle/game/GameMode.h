#pragma once

namespace Velmora::BlockGame {

// The endless board or a numbered level.
enum class GameMode : int {
    Classic = 0,
    Adventure = 1,
};

}  // namespace Velmora::BlockGame
