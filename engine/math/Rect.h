#pragma once

#include <algorithm>
#include <iterator>

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap of the two; rectangles that do not meet give one of zero size.
    constexpr Rect Intersect(const Rect& other) const {
        const float x0 = std::max(x, other.x);
        const float y0 = std::max(y, other.y);
        const float x1 = std::min(x + width, other.x + other.width);
        const float y1 = std::min(y + height, other.y + other.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // The smallest rectangle holding the x and y of every point; none give an empty rectangle.
    template <class Points>
    static constexpr Rect BoundsOf(const Points& points) {
        if (std::empty(points)) return {};
        const auto& first = *std::begin(points);
        float x0 = first.x, x1 = x0, y0 = first.y, y1 = y0;
        for (const auto& p : points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
