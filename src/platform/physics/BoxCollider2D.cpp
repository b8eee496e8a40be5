/*
 * Places a rectangle by its collider's transform, once as a Box2D polygon on a body and once as an
 * axis-aligned box in the world. Both start from the same size and offset; changing the size goes
 * through ShapeChanged so a live fixture is rebuilt.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/Box2DConvert.h"

namespace engine {

namespace {

// Box2D cannot build a polygon thinner than its welding distance.
constexpr float MINIMUM_HALF_EXTENT = 2 * b2_linearSlop;

}  // namespace

void BoxCollider2D::SetSize(Vec2 value) {
    size_ = value;
    ShapeChanged();
}

// The placed box is taken as a rotated rectangle; a shear from odd parent scales is dropped.
b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const Affine& toBody) const {
    const Vec2 center = toBody.Apply(offset());
    // Half sides are transformed as vectors, without translation, so their lengths carry the scale
    // and their directions the rotation. A mirrored side only turns the angle by half a circle,
    // which covers the same rectangle.
    const Vec2 alongX = toBody.ApplyVector({size_.x * 0.5f, 0});
    const Vec2 alongY = toBody.ApplyVector({0, size_.y * 0.5f});
    // With no width to take a direction from, the height's direction less a quarter turn serves;
    // with neither, the angle is 0.
    const float angle = alongX.Length() > 0 ? std::atan2(alongX.y, alongX.x)
                        : alongY.Length() > 0 ? std::atan2(alongY.y, alongY.x) - mathf::PI / 2
                                              : 0.0f;
    b2PolygonShape shape;
    shape.SetAsBox(std::max(alongX.Length(), MINIMUM_HALF_EXTENT), std::max(alongY.Length(), MINIMUM_HALF_EXTENT),
                   ToBox2D(center), angle);
    // Box2D clones the shape in CreateFixture, so a local one is enough.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

Bounds BoxCollider2D::ShapeBounds(const Affine& toWorld) const {
    const Vec2 half = size_ * 0.5f;
    const std::array<Vec2, 4> corners{toWorld.Apply(offset() + Vec2{-half.x, -half.y}),
                                      toWorld.Apply(offset() + Vec2{half.x, -half.y}),
                                      toWorld.Apply(offset() + Vec2{half.x, half.y}),
                                      toWorld.Apply(offset() + Vec2{-half.x, half.y})};
    // Under rotation any corner can be the outermost: a unit square turned by 45 degrees gives a
    // box about 1.41 wide. The minimum extent of the fixture is not applied here.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Bounds::FromMinMax(low, high);
}

}  // namespace engine
