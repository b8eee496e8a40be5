/*
 * Builds filled primitives and measures the box a whole drawing covers. Each factory sets the
 * fields its kind uses and leaves the rest at their defaults, so the result has a fill and no
 * stroke. Bounds reads those same fields by kind and grows a single box over the primitives.
 */
#include "platform/render/VectorShape.h"

#include <limits>

namespace engine {

VectorPrimitive VectorPrimitive::Polygon(std::vector<Vec2> points, Color fill) {
    VectorPrimitive p;
    p.kind = Kind::POLYGON;
    p.points = std::move(points);
    p.fill = fill;
    return p;
}

VectorPrimitive VectorPrimitive::Rect(Vec2 center, Vec2 size, Color fill, float cornerRadius) {
    VectorPrimitive p;
    p.kind = Kind::RECT;
    p.center = center;
    p.size = size;
    p.radius = cornerRadius;
    p.fill = fill;
    return p;
}

VectorPrimitive VectorPrimitive::Circle(Vec2 center, float radius, Color fill) {
    VectorPrimitive p;
    p.kind = Kind::CIRCLE;
    p.center = center;
    p.radius = radius;
    p.fill = fill;
    return p;
}

VectorPrimitive VectorPrimitive::Ellipse(Vec2 center, Vec2 radii, Color fill) {
    VectorPrimitive p;
    p.kind = Kind::ELLIPSE;
    p.center = center;
    // The size field holds radii here, not a full width and height, so Bounds must not halve it as
    // it does for a RECT.
    p.size = radii;
    p.fill = fill;
    return p;
}

Rect VectorShape::Bounds() const {
    // The box starts inside out, so the first included point sets all four sides.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto include = [&](Vec2 p, float pad) {
        minX = std::min(minX, p.x - pad); maxX = std::max(maxX, p.x + pad);
        minY = std::min(minY, p.y - pad); maxY = std::max(maxY, p.y + pad);
    };
    for (const auto& p : primitives) {
        // A stroke is centred on the outline: a width of 4 reaches 2 units beyond it.
        float pad = p.hasStroke ? p.strokeWidth / 2 : 0;
        switch (p.kind) {
        case VectorPrimitive::Kind::POLYGON:
        case VectorPrimitive::Kind::POLYLINE:
            for (Vec2 point : p.points) include(point, pad);
            break;
        case VectorPrimitive::Kind::CIRCLE:
            include(p.center, p.radius + pad);
            break;
        case VectorPrimitive::Kind::ELLIPSE:
            include(p.center + p.size, pad);
            include(p.center - p.size, pad);
            break;
        case VectorPrimitive::Kind::RECT:
            include(p.center + p.size / 2, pad);
            include(p.center - p.size / 2, pad);
            break;
        }
    }
    // Still inside out means nothing was included, as with no primitives or a polygon without
    // points.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
