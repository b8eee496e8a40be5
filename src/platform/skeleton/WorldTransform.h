#pragma once
// A 2D affine transform in the renderer's layout (the same as cairo's matrix): a point (px, py)
// maps to (a·px + c·py + x, b·px + d·py + y). Column (a, b) is the image of the x axis, (c, d)
// of the y axis and (x, y) the translation.
#include "platform/Math.h"

namespace engine {

struct WorldTransform {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static WorldTransform FromPose(Vec2 position, float degrees, Vec2 scale);
    // The same, for a rotation whose cosine and sine are known already.
    static constexpr WorldTransform FromPose(Vec2 position, float cosine, float sine, Vec2 scale) {
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * other).Apply(p) == this->Apply(other.Apply(p)).
    constexpr WorldTransform operator*(const WorldTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.x + c * o.y + x, b * o.x + d * o.y + y};
    }
    // Direction of the transformed x axis, degrees counter-clockwise.
    float RotationDegrees() const;
};

}  // namespace engine
