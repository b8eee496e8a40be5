#pragma once
// Base of the 2D collider shapes. A collider rides on the nearest Rigidbody2D at or above its
// object; without one it is a static collider with a body of its own. The transform's scale
// sizes the shape. A collider that is off (disabled, or its object inactive) has no shape in
// the simulation at all, so it touches nothing and is told of nothing.
#include "platform/Component.h"
#include "platform/LookupMemo.h"
#include "platform/Transform.h"
#include "platform/physics/Bounds.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    static constexpr int ALL_CATEGORIES = 0xFFFF;

    Collider2D() = default;
    // A copy takes the settings, never the shape in the simulation: each live copy builds its own.
    Collider2D(const Collider2D& other);

    bool isTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 value);
    // Two colliders meet only when each one's category bits are in the other's mask (16 bits).
    int collisionCategory() const { return category; }
    void SetCollisionCategory(int bits);
    int collisionMask() const { return mask; }
    void SetCollisionMask(int bits);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shape where the transform puts it now, whether on or off.
    Bounds bounds() const;
    // Creation order in the physics world; trigger contacts are told in this order.
    long serial() const { return serial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Adds the shape to the body, `toBody` taking the collider's own space into the body's.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const Affine& toBody) const = 0;
    virtual Bounds ShapeBounds(const Affine& toWorld) const = 0;
    // Subclasses call this when their shape settings change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Rigidbody2D* FindHost() const;
    // FindHost asked before every step; its answer changes only with the object structure.
    Rigidbody2D* RememberedHost();
    bool IsTouchable() const;
    void Attach();
    void Detach();
    void Reattach();
    void BuildFixture(b2Body& body);
    void RebuildFixture();
    void FollowTransform();
    const GameObject& BodyObject() const;
    Affine PlacementOnBody(Vec2 bodyScale) const;
    bool PlacementChanged() const;

    Vec2 offset_;
    bool trigger = false;
    int category = 1;
    int mask = ALL_CATEGORIES;

    PhysicsWorld* physics = nullptr;
    long serial_ = 0;
    Rigidbody2D* host = nullptr;
    b2Body* ownBody = nullptr;  // a static collider's body
    b2Fixture* fixture = nullptr;
    Affine placement;          // of the shape on its body when it was built
    // A shape on its body's own object is placed by that object's world scale alone: while the
    // scale keeps the bits it was built with, so does the placement, and it is not made again.
    Vec2 placementScale;
    bool placementEqualsItself = false;  // holds no NaN, which compares unequal to itself
    Vec2 ownBodyPosition;
    float ownBodyRotation = 0;
    LookupMemo<Rigidbody2D*> hostMemo;
};

}  // namespace engine
