#pragma once
// Axis-aligned rectangle arithmetic shared by layout, clipping and pointer tests.
#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class RectMath {
public:
    // The axis-aligned box around a rectangle mapped through a transform.
    static Rect Bounds(Rect rect, const Affine& transform);
    // The common part; zero-sized (at the nearer edge) when they do not meet.
    static Rect Intersect(Rect a, Rect b);
    static bool Overlaps(Rect a, Rect b);
    static bool Contains(Rect outer, Rect inner);
    static bool IsEmpty(Rect rect) { return rect.width <= 0 || rect.height <= 0; }
    // The largest rectangle of the given width-to-height ratio centred in `rect`.
    static Rect FitAspect(Rect rect, float aspect);
};

}  // namespace engine
