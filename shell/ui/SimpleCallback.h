#pragma once

#include <functional>

namespace Velmora::BlockGame {

// The plain callbacks the screens and effects hand around: completion of an animation or a page
// change, a switch, a counter. An empty one means "nothing to call".
using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool)>;
using SimpleIntCallback = std::function<void(int)>;

}  // namespace Velmora::BlockGame
