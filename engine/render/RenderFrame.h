#pragma once

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace Engine {

// One frame as handed to a render device: the colour the screen is cleared to, then the
// commands in drawing order.
struct RenderFrame {
    Color clearColor = Color::Black();
    const DrawList& drawList;
};

}  // namespace Engine
