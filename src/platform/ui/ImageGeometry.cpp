/*
 * Samples straight sides and arcs into polygons, then cuts those polygons by a straight line or by
 * a turning hand. The radial cut ranks corners with SweepAngle and uses RayHit to find where the
 * two edges of the sweep leave the outline. Every result depends on the arguments alone, so no
 * state is shared between calls.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float TURN = 2 * mathf::PI;

// Points on a quarter (or any) arc, counter-clockwise from `fromAngle` (radians, from +x).
void AddArc(ImageGeometry::Polygon& points, Vec2 center, Vec2 radii, float fromAngle, float span, int segments) {
    // Both ends are included, so the arc gets segments + 1 points; `segments` must be above zero
    // for the division.
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromAngle + span * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({center.x + radii.x * std::cos(angle), center.y + radii.y * std::sin(angle)});
    }
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

ImageGeometry::Polygon ImageGeometry::RectangleOutline(Rect r) {
    return {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

ImageGeometry::Polygon ImageGeometry::RoundedRectangleOutline(Rect r, float cornerRadius) {
    const float radius = mathf::Clamp(cornerRadius, 0.0f, std::min(r.width, r.height) / 2);
    // Without this, a square corner would become 13 copies of the same point.
    if (radius <= 0) return RectangleOutline(r);
    Polygon points;
    const float quarter = TURN / 4;
    const Vec2 radii{radius, radius};
    // The arcs go bottom right, top right, top left, bottom left, and the gaps between them become
    // the straight sides. At the largest radius two neighbouring arcs meet and repeat a point.
    AddArc(points, {r.x + r.width - radius, r.y + radius}, radii, -quarter, quarter, CORNER_SEGMENTS);
    AddArc(points, {r.x + r.width - radius, r.y + r.height - radius}, radii, 0, quarter, CORNER_SEGMENTS);
    AddArc(points, {r.x + radius, r.y + r.height - radius}, radii, quarter, quarter, CORNER_SEGMENTS);
    AddArc(points, {r.x + radius, r.y + radius}, radii, 2 * quarter, quarter, CORNER_SEGMENTS);
    return points;
}

ImageGeometry::Polygon ImageGeometry::EllipseOutline(Rect r) {
    Polygon points;
    AddArc(points, r.Center(), {r.width / 2, r.height / 2}, 0, TURN, CIRCLE_SEGMENTS);
    points.pop_back();  // the last point repeats the first
    return points;
}

ImageGeometry::Polygon ImageGeometry::ClipHalfPlane(const Polygon& polygon, Vec2 normal, float limit) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = Vec2::Dot(normal, a) - limit, db = Vec2::Dot(normal, b) - limit;
        if (da <= 0) kept.push_back(a);
        // The strict signs leave a corner lying on the line to the test above, so it is added once
        // and da - db is never zero. With da = -1 and db = 3 the crossing is at -1 / -4 = 0.25 of
        // the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

float ImageGeometry::SweepAngle(Vec2 d, bool clockwise) {
    // Passing x before y measures from +y instead of +x. Direction (1, 0) gives pi/2 clockwise;
    // the other way it gives -pi/2, wrapped to 3 pi/2.
    float angle = std::atan2(clockwise ? d.x : -d.x, d.y);
    return angle < 0 ? angle + TURN : angle;
}

Vec2 ImageGeometry::RayHit(const Polygon& convex, Vec2 origin, Vec2 direction) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 a = convex[i], edge = convex[(i + 1) % convex.size()] - a;
        // Solves origin + direction * t = a + edge * s; a near-zero denominator means the edge is
        // parallel to the ray.
        const float denominator = Cross(direction, edge);
        if (std::fabs(denominator) < 1e-12f) continue;
        const float t = Cross(a - origin, edge) / denominator;
        const float s = Cross(a - origin, direction) / denominator;
        // The slack on s keeps a ray through a corner from slipping between two edges by rounding.
        if (t > 0 && s >= -1e-5f && s <= 1 + 1e-5f) nearest = std::min(nearest, t);
    }
    return nearest == std::numeric_limits<float>::max() ? origin : origin + direction * nearest;
}

ImageGeometry::Polygon ImageGeometry::RadialCut(const Polygon& convex, Vec2 center, float amount, bool clockwise) {
    if (amount <= 0 || convex.size() < 3) return {};
    if (amount >= 1) return convex;
    const float sweep = amount * TURN;
    std::vector<std::pair<float, Vec2>> inside;
    for (Vec2 p : convex) {
        const float angle = SweepAngle(p - center, clockwise);
        // Corners exactly on either edge of the sweep are left out because RayHit supplies those
        // points.
        if (angle > 0 && angle < sweep) inside.push_back({angle, p});
    }
    // Around a centre inside a convex outline, angular order is the order along the outline.
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const float handX = std::sin(sweep), handY = std::cos(sweep);
    // A clockwise quarter of a square gives centre, top middle, top right corner, right middle.
    // The winding follows the sweep, and past half a turn the result is no longer convex.
    Polygon cut{center, RayHit(convex, center, {0, 1})};
    for (const auto& entry : inside) cut.push_back(entry.second);
    cut.push_back(RayHit(convex, center, {clockwise ? handX : -handX, handY}));
    return cut;
}

}  // namespace engine
