#pragma once
// Outlines of the built-in image shapes as polygons, and the cuts that fill amounts and masks
// make in them. Outlines are convex, counter-clockwise (y up), and contain their rectangle's
// centre, which the radial fill sweeps around.
#include <vector>

#include "platform/Math.h"

namespace engine {

class ImageGeometry {
public:
    using Polygon = std::vector<Vec2>;

    static constexpr int CIRCLE_SEGMENTS = 96;
    static constexpr int CORNER_SEGMENTS = 12;

    static Polygon RectangleOutline(Rect rect);
    static Polygon RoundedRectangleOutline(Rect rect, float cornerRadius);
    // The ellipse that fills the rectangle (a circle in a square).
    static Polygon EllipseOutline(Rect rect);

    // The part of the polygon on the side of the line where dot(normal, p) <= limit.
    static Polygon ClipHalfPlane(const Polygon& polygon, Vec2 normal, float limit);
    // The part swept by a hand turning from straight up around `center` through the fraction
    // `amount` of a full turn, clockwise or not. The polygon must be convex around the centre.
    static Polygon RadialCut(const Polygon& convex, Vec2 center, float amount, bool clockwise);
    // The angle of a direction from straight up, in [0, 2 pi), clockwise or not.
    static float SweepAngle(Vec2 direction, bool clockwise);

private:
    static Vec2 RayHit(const Polygon& convex, Vec2 origin, Vec2 direction);
};

}  // namespace engine
