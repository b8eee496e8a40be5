/*
 * Computes boxes, overlaps and fitted sizes from rectangles given by their lowest corner and size.
 */
#include "platform/ui/RectMath.h"

#include <algorithm>

namespace engine {

Rect RectMath::Bounds(Rect r, const Affine& m) {
    // All four corners are mapped because a rotation can make any of them the extreme one.
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                             m.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectMath::Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 15 to 20 give x0 = 15 and a width of -5, raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool RectMath::Overlaps(Rect a, Rect b) {
    // Strict comparisons: rectangles that only share an edge do not overlap, whereas Contains
    // accepts shared edges.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool RectMath::Contains(Rect outer, Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect RectMath::FitAspect(Rect rect, float aspect) {
    if (aspect <= 0 || rect.height <= 0) return rect;
    float width = rect.width, height = rect.height;
    // The side that is too long shrinks: 200 by 100 at aspect 1 becomes 100 by 100, moved in by
    // 50.
    if (width / height > aspect) width = height * aspect;
    else height = width / aspect;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace engine
