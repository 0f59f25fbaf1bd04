#pragma once

#include "engine/math/Mathf.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velmora::Core {

class GraphicExtensions {
public:
    static void SetAlpha(Engine::Graphic& graphic, float alpha) {
        Engine::Color colour = graphic.GetColor();
        colour.a = alpha;
        graphic.SetColor(colour);
    }
    // Only an immediate fade is applied; a timed one has never animated anything, and callers
    // do not expect it to.
    static void FadeGraphic(Engine::Graphic& graphic, float alpha, float duration = 0.0f) {
        if (Engine::Mathf::Approximately(duration, 0.0f)) SetAlpha(graphic, alpha);
    }
};

}  // namespace Velmora::Core
