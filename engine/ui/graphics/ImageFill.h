#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left (where the sweep starts).
namespace FillOrigin {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Bottom = 0;
inline constexpr int Top = 1;
inline constexpr int RadialBottom = 0;
inline constexpr int RadialRight = 1;
inline constexpr int RadialTop = 2;
inline constexpr int RadialLeft = 3;
}  // namespace FillOrigin

// The part of a unit square that a filled image shows, as triangles (three points each) with
// coordinates in [0, 1]; the image maps them onto its rectangle and its sprite's uv rect.
// The radial sweep is proportional to the angle, as a clock hand moves.
class ImageFill {
public:
    static std::vector<Vector2> Triangles(FillMethod method, int origin, float amount, bool clockwise);
};

}  // namespace Engine
