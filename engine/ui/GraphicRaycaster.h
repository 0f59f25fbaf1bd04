#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Lets the graphics of its canvas (the nearest canvas above them) take pointer hits. A canvas
// without an enabled one is seen but never touched. Main thread.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
