#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace Engine {

class Canvas;
class Graphic;

// One graphic of a canvas, with what its place in the tree gives it.
struct CanvasGraphic {
    Graphic* graphic;
    float groupAlpha;
    // Raycast target, under a canvas with an enabled GraphicRaycaster, and no group blocking.
    bool takesHits;
    bool clipped;
    Rect clip;
};

// Walks one canvas that draws on its own, in drawing order (parents before children, children
// in sibling order), skipping inactive objects, disabled graphics, disabled nested canvases and
// nested canvases that draw on their own. Hit tests walk the result backwards. Main thread.
class CanvasWalker {
public:
    // Replaces what `out` holds, reusing its storage, so a walk every frame does not allocate.
    static void Collect(Canvas& canvas, std::vector<CanvasGraphic>& out);
};

}  // namespace Engine
