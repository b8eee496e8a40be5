#pragma once
// Resolution-free drawings made of simple primitives: skeleton attachments, icons and scenery
// are all described this way in content and rasterized once by the renderer.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

struct VectorPrimitive {
    enum class Kind { POLYGON, POLYLINE, CIRCLE, ELLIPSE, RECT };
    Kind kind = Kind::POLYGON;
    std::vector<Vec2> points;  // POLYGON, POLYLINE
    Vec2 center;               // CIRCLE, ELLIPSE, RECT (centre of the rectangle)
    Vec2 size;                 // ELLIPSE: radii; RECT: width and height
    float radius = 0;          // CIRCLE; RECT: corner rounding
    bool hasFill = true;
    Color fill;
    bool hasStroke = false;
    Color stroke{0, 0, 0, 1};
    float strokeWidth = 0;

    // Filled primitives, the shapes code draws most.
    static VectorPrimitive Polygon(std::vector<Vec2> points, Color fill);
    static VectorPrimitive Rect(Vec2 center, Vec2 size, Color fill, float cornerRadius = 0);
    static VectorPrimitive Circle(Vec2 center, float radius, Color fill);
    static VectorPrimitive Ellipse(Vec2 center, Vec2 radii, Color fill);
};

struct VectorShape {
    std::vector<VectorPrimitive> primitives;  // painted in order
    // Axis-aligned bounds in shape units, stroke widths included.
    Rect Bounds() const;
};

}  // namespace engine
