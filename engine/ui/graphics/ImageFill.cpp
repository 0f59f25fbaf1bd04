#include "engine/ui/graphics/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

// Where a ray from the centre at the angle leaves the unit square.
Vector2 BoundaryAt(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vector2{0.5f, 0.5f} + direction * reach;
}

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

std::vector<Vector2> Radial(int origin, float amount, bool clockwise) {
    static constexpr std::array<float, 4> OriginAngles{270.0f, 0.0f, 90.0f, 180.0f};
    const float start = OriginAngles[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float sweep = amount * 360.0f;
    const float turn = clockwise ? -1.0f : 1.0f;
    // The outline from the start ray, past every corner inside the sweep, to the end ray.
    std::vector<Vector2> outline{BoundaryAt(start)};
    struct Corner {
        float offset;
        Vector2 point;
    };
    std::vector<Corner> corners;
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float offset = Wrap360((angle - start) * turn);
        if (offset > 0.0f && offset < sweep) corners.push_back({offset, BoundaryAt(angle)});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& corner : corners) outline.push_back(corner.point);
    outline.push_back(BoundaryAt(start + sweep * turn));
    std::vector<Vector2> triangles;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        triangles.push_back({0.5f, 0.5f});
        triangles.push_back(outline[i]);
        triangles.push_back(outline[i + 1]);
    }
    return triangles;
}
}  // namespace

std::vector<Vector2> ImageFill::Triangles(FillMethod method, int origin, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return {};
    if (amount >= 1.0f) return Box(0, 0, 1, 1);
    switch (method) {
    case FillMethod::Horizontal:
        return origin == FillOrigin::Right ? Box(1.0f - amount, 0, 1, 1) : Box(0, 0, amount, 1);
    case FillMethod::Vertical:
        return origin == FillOrigin::Top ? Box(0, 1.0f - amount, 1, 1) : Box(0, 0, 1, amount);
    case FillMethod::Radial360:
        return Radial(origin, amount, clockwise);
    }
    return {};
}

}  // namespace Engine
