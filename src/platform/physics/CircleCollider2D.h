#pragma once
// A circle collider: radius and offset in the object's own space. The radius grows with the
// larger of the two scale factors, so the circle stays round.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const Affine& toBody) const override;
    Bounds ShapeBounds(const Affine& toWorld) const override;

private:
    float ScaledRadius(const Affine& placement) const;

    float radius_ = 0.5f;
};

}  // namespace engine
