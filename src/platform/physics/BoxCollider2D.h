#pragma once
// A rectangle collider: size and offset in the object's own space, scaled by its transform.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 value);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const Affine& toBody) const override;
    Bounds ShapeBounds(const Affine& toWorld) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
