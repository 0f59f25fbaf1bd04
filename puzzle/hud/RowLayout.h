#pragma once

#include "engine/core/Transform.h"

namespace Velmora::BlockGame {

// Lines the children of a UI container up in one centred row, `spacing` canvas units between
// their centres (the goal cells of the HUD and of the goal popup).
class RowLayout {
public:
    RowLayout() = delete;

    static void Arrange(Engine::Transform& container, float spacing);
};

}  // namespace Velmora::BlockGame
