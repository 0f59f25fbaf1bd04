#pragma once

#include "engine/render/Affine2D.h"

namespace Engine {

class Camera;

// What a renderer needs to draw itself for one camera: the camera and the map from world
// coordinates (x, y) to screen pixels from the lower-left corner.
struct RenderContext {
    const Camera& camera;
    Affine2D worldToScreen;
};

}  // namespace Engine
