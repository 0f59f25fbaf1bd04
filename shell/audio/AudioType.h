#pragma once

namespace Velmora::BlockGame {

// The two volume channels of the game.
enum class AudioType { Music = 0, Sound = 1 };

}  // namespace Velmora::BlockGame
