#pragma once

#include <array>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Canvas;
class Texture;
class Transform;

// What a graphic needs to draw itself: the frame's draw list, the map from its own local space
// (canvas units) to screen pixels, and the alpha of the canvas groups above it. Main thread.
class UiDrawContext {
public:
    UiDrawContext(DrawList& list, const Canvas& rootCanvas, const Transform& transform, float groupAlpha);

    float GroupAlpha() const { return groupAlpha; }
    const Canvas& RootCanvas() const { return rootCanvas; }
    Vector2 ToScreen(Vector2 local) const;

    // A local rectangle showing the uv rect of the texture (null: plain colour).
    void AddQuad(const Texture* texture, Rect uv, Rect local, Color color);
    // The same for a repeating texture whose uv rect may run past [0, 1].
    void AddWrappedQuad(const Texture* texture, Rect uv, Rect local, Color color);
    // Triangles, three points at a time, with one uv per point.
    void AddTriangles(const Texture* texture, std::span<const Vector2> localPoints, std::span<const Vector2> uvs, Color color);

private:
    std::array<Vector2, 4> Corners(Rect local) const;

    DrawList& list;
    const Canvas& rootCanvas;
    // Local canvas units to screen pixels: an affine map, as the transforms and the camera are.
    Affine2D localToScreen;
    float groupAlpha;
};

}  // namespace Engine
