#pragma once

#include "engine/math/Vector2.h"

namespace Velmora::BlockGame::Map {

// The pointer as the map sees it in one frame. heightFraction is the pointer's height over the
// screen's pixel height (0 at the bottom); mapPoint is the same pointer seen through the camera:
// x in world units from the visible rectangle's centre, y in units of its height from its bottom.
struct MapPointerFrame {
    float heightFraction = 0.0f;
    Engine::Vector2 mapPoint;
    bool pressed = false;
    bool released = false;
};

}  // namespace Velmora::BlockGame::Map
