#include "engine/art/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

std::optional<Rect> Join(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return std::nullopt;
    const float x0 = std::min(a->x, b->x), y0 = std::min(a->y, b->y);
    const float x1 = std::max(a->x + a->width, b->x + b->width), y1 = std::max(a->y + a->height, b->y + b->height);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> Meet(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    return a->Intersect(*b);
}

}  // namespace

Shape::Shape(Distance distance_, std::optional<Rect> bounds_) : distance(std::move(distance_)), bounds(bounds_) {}

Shape Shape::RoundedRect(Rect r, float radius) {
    const float rad = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    const Vector2 centre = r.Center();
    const Vector2 half{r.width * 0.5f - rad, r.height * 0.5f - rad};
    return Shape(
        [=](Vector2 p) {
            const float qx = std::fabs(p.x - centre.x) - half.x;
            const float qy = std::fabs(p.y - centre.y) - half.y;
            const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
            return outside + std::min(std::max(qx, qy), 0.0f) - rad;
        },
        r);
}

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape([=](Vector2 p) { return Vector2::Distance(p, centre) - radius; },
                 Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    const float rx = std::max(radii.x, 1e-3f);
    const float ry = std::max(radii.y, 1e-3f);
    // Distance in the circle the ellipse is stretched from, scaled back by the smaller radius:
    // exact on the edge, which is all anti-aliasing needs.
    return Shape(
        [=](Vector2 p) {
            const Vector2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
            return (q.Magnitude() - 1.0f) * std::min(rx, ry);
        },
        Rect{centre.x - rx, centre.y - ry, 2 * rx, 2 * ry});
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    if (points.size() < 3) return Shape([](Vector2) { return 1e9f; }, Rect{});
    const Rect box = Rect::BoundsOf(points);
    return Shape(
        [points = std::move(points)](Vector2 p) {
            float nearest = 1e30f;
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[j];
                const Vector2 b = points[i];
                const Vector2 edge = b - a;
                const float length = edge.SqrMagnitude();
                const float t = length > 0 ? std::clamp(Vector2::Dot(p - a, edge) / length, 0.0f, 1.0f) : 0.0f;
                nearest = std::min(nearest, (p - (a + edge * t)).SqrMagnitude());
                if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * edge.x / edge.y) inside = !inside;
            }
            const float d = std::sqrt(nearest);
            return inside ? -d : d;
        },
        box);
}

Shape Shape::Diamond(Rect r) {
    const Vector2 c = r.Center();
    return Polygon({{c.x, r.y}, {r.x + r.width, c.y}, {c.x, r.y + r.height}, {r.x, c.y}});
}

Shape Shape::Star(Vector2 centre, float outerRadius, float innerRadius, int points) {
    const int tips = std::max(2, points);
    std::vector<Vector2> corners;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = 90.0f * Mathf::Deg2Rad + static_cast<float>(i) * Mathf::Pi / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return Polygon(std::move(corners));
}

Shape Shape::Heart(Rect r) {
    // The curve x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t spans x in [-16, 16]
    // and y in [-17, 12]; it is fitted into r.
    constexpr int Samples = 96;
    std::vector<Vector2> points;
    points.reserve(Samples);
    for (int i = 0; i < Samples; ++i) {
        const float t = static_cast<float>(i) / Samples * 2.0f * Mathf::Pi;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({r.x + (x + 16.0f) / 32.0f * r.width, r.y + (y + 17.0f) / 29.0f * r.height});
    }
    return Polygon(std::move(points));
}

Shape Shape::Stripes(float width, float gap, float angleDegrees) {
    const float period = std::max(width + gap, 1e-3f);
    const float angle = angleDegrees * Mathf::Deg2Rad;
    const Vector2 across{std::cos(angle), std::sin(angle)};
    return Shape(
        [=](Vector2 p) {
            const float u = Vector2::Dot(p, across);
            const float inPeriod = u - std::floor(u / period) * period;
            // Distance to the nearest band centred at width / 2 in each period.
            const float fromCentre = std::fabs(inPeriod - width * 0.5f);
            const float wrapped = std::min(fromCentre, period - fromCentre);
            return wrapped - width * 0.5f;
        },
        std::nullopt);
}

Shape Shape::Dots(float spacing, float radius, Vector2 origin) {
    const float step = std::max(spacing, 1e-3f);
    return Shape(
        [=](Vector2 p) {
            const Vector2 q = p - origin;
            const float row = std::floor(q.y / step + 0.5f);
            const float shift = std::fmod(std::fabs(row), 2.0f) == 1.0f ? step * 0.5f : 0.0f;
            const float column = std::floor((q.x - shift) / step + 0.5f);
            const Vector2 centre{column * step + shift, row * step};
            return Vector2::Distance(q, centre) - radius;
        },
        std::nullopt);
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Vector2 p) { return std::min(a(p), b(p)); }, Join(bounds, other.bounds));
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Vector2 p) { return std::max(a(p), b(p)); }, Meet(bounds, other.bounds));
}

Shape Shape::Subtract(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Vector2 p) { return std::max(a(p), -b(p)); }, bounds);
}

Shape Shape::Offset(float amount) const {
    std::optional<Rect> grown = bounds;
    if (grown) grown = Grow(*grown, std::max(0.0f, amount));
    return Shape([d = distance, amount](Vector2 p) { return d(p) - amount; }, grown);
}

Shape Shape::InnerOutline(float width) const {
    return Shape([d = distance, width](Vector2 p) {
        const float v = d(p);
        return std::max(v, -(v + width));
    }, bounds);
}

Shape Shape::Translated(Vector2 by) const {
    std::optional<Rect> moved = bounds;
    if (moved) moved = Rect{moved->x + by.x, moved->y + by.y, moved->width, moved->height};
    return Shape([d = distance, by](Vector2 p) { return d(p - by); }, moved);
}

}  // namespace Engine
