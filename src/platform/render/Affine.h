#pragma once
// A 2D affine transform, laid out like cairo's matrix: a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty). Column (a, b) is the image of the x axis, (c, d) of the y axis.
#include "platform/Math.h"

namespace engine {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine Scaling(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    static Affine Rotation(float degrees);
    // Scale, then rotate (degrees, counter-clockwise), then translate: the usual object transform.
    static Affine TranslateRotateScale(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse, or the identity when the transform collapses space (determinant near 0).
    Affine Inverse() const;
    // How many output units the longer of the two axes covers per input unit.
    float MaxAxisScale() const;
    // (this * other).Apply(p) == this->Apply(other.Apply(p)).
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace engine
