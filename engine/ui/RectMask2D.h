#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the drawing and the pointer hits of everything below its object to its rectangle
// (the screen-aligned box around it), as a scroll view's viewport needs. Main thread.
class RectMask2D final : public Component {};

}  // namespace Engine
