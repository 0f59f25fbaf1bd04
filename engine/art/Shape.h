#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A 2D shape for drawing art into textures, as a signed distance in pixels: negative inside,
// zero on the edge, positive outside. Coordinates are texture pixels from the lower-left
// corner (pixel (x, y) is centred at (x + 0.5, y + 0.5)). Bounded shapes know a rectangle
// outside which they are empty, so painting skips the rest of the texture.
class Shape {
public:
    using Distance = std::function<float(Vector2)>;

    Shape(Distance distance, std::optional<Rect> bounds);

    float DistanceAt(Vector2 p) const { return distance(p); }
    const std::optional<Rect>& Bounds() const { return bounds; }

    static Shape Rectangle(Rect r) { return RoundedRect(r, 0.0f); }
    // Corner radius is clamped to half the shorter side.
    static Shape RoundedRect(Rect r, float radius);
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // A closed polygon (even-odd filling, so it may be concave).
    static Shape Polygon(std::vector<Vector2> points);
    static Shape Triangle(Vector2 a, Vector2 b, Vector2 c) { return Polygon({a, b, c}); }
    // The rhombus touching the middle of each side of r.
    static Shape Diamond(Rect r);
    // points tips at outerRadius, inner corners at innerRadius, the first tip straight up.
    static Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points = 5);
    // A heart filling r (the classic curve, point down).
    static Shape Heart(Rect r);
    // Endless parallel bands width wide with gap between, turned by angle degrees from vertical.
    static Shape Stripes(float width, float gap, float angleDegrees = 45.0f);
    // An endless grid of dots, spacing apart, with every other row shifted by half.
    static Shape Dots(float spacing, float radius, Vector2 origin = {});

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // Grows (positive) or shrinks (negative) the shape by amount pixels.
    Shape Offset(float amount) const;
    // The band of the given width just inside the edge.
    Shape InnerOutline(float width) const;
    Shape Translated(Vector2 by) const;

private:
    Distance distance;
    std::optional<Rect> bounds;
};

}  // namespace Engine
