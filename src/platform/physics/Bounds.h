#pragma once
// An axis-aligned box in world units: how far a collider reaches.
#include "platform/Math.h"

namespace engine {

struct Bounds {
    Vec2 center;
    Vec2 size;

    constexpr Vec2 extents() const { return size * 0.5f; }
    constexpr Vec2 min() const { return center - extents(); }
    constexpr Vec2 max() const { return center + extents(); }
    static constexpr Bounds FromMinMax(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, max - min}; }
};

}  // namespace engine
