/*
 * Places a circle by its collider's transform, as a Box2D shape or a world box, with both taking
 * their radius from ScaledRadius so they agree in size.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

#include "platform/physics/Box2DConvert.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    // A negative radius becomes 0.
    radius_ = std::max(value, 0.0f);
    ShapeChanged();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const Affine& toBody) const {
    b2CircleShape shape;
    shape.m_p = ToBox2D(toBody.Apply(offset()));
    shape.m_radius = ScaledRadius(toBody);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

Bounds CircleCollider2D::ShapeBounds(const Affine& toWorld) const {
    const float r = ScaledRadius(toWorld);
    return {toWorld.Apply(offset()), {2 * r, 2 * r}};
}

float CircleCollider2D::ScaledRadius(const Affine& placement) const {
    // Measures how far the placement stretches each axis, whatever the rotation: radius 0.5 under
    // scales 2 and 3 becomes 1.5.
    const float scaleX = Vec2{placement.a, placement.b}.Length();
    const float scaleY = Vec2{placement.c, placement.d}.Length();
    return radius_ * std::max(scaleX, scaleY);
}

}  // namespace engine
