#pragma once

#include <cstdint>

namespace Velmora::BlockGame::Map {

// How a level node is drawn: passed, the furthest reached one, or not reached yet.
enum class MapNodeLook : uint8_t { Done, Current, Locked };

}  // namespace Velmora::BlockGame::Map
