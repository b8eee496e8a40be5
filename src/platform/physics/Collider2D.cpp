/*
 * Keeps a collider's Box2D fixture in step with its settings, its transform and the object
 * hierarchy. Awake must come first, since it supplies the physics world; after that Attach and
 * Detach create and remove the fixture as the collider goes on and off. The fixture sits on a host
 * Rigidbody2D's body or on a static body owned by the collider, and a non-null fixture is the sign
 * of being attached. Changes of shape rebuild the fixture in place, while a change of host
 * detaches and attaches again.
 */
#include "platform/physics/Collider2D.h"

#include <bit>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

// A NaN anywhere makes this false, even for a placement compared with itself.
bool SamePlacement(const Affine& l, const Affine& r) {
    return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
}

// Unlike ==, this tells 0 from -0 and matches a NaN with the same NaN.
bool SameBits(Vec2 l, Vec2 r) {
    return std::bit_cast<uint32_t>(l.x) == std::bit_cast<uint32_t>(r.x) &&
           std::bit_cast<uint32_t>(l.y) == std::bit_cast<uint32_t>(r.y);
}

b2Filter FilterOf(int category, int mask) {
    b2Filter filter;
    // Keeps the low 16 bits, which is what Box2D stores: -1 becomes 0xFFFF and 0x10001 becomes 1.
    filter.categoryBits = static_cast<uint16>(category & Collider2D::ALL_CATEGORIES);
    filter.maskBits = static_cast<uint16>(mask & Collider2D::ALL_CATEGORIES);
    return filter;
}

}  // namespace

// Members left out here keep their header defaults, so the copy has no fixture, host or serial
// until its own Awake and Attach.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), trigger(other.trigger), category(other.category), mask(other.mask) {}

void Collider2D::SetTrigger(bool value) {
    trigger = value;
    // The flag changes in place, without a rebuild; when there is no fixture, BuildFixture picks
    // it up later.
    if (fixture) fixture->SetSensor(value);
}

void Collider2D::SetOffset(Vec2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::SetCollisionCategory(int bits) {
    category = bits;
    // Box2D holds category and mask in one filter, so both are sent even when one changed.
    if (fixture) fixture->SetFilterData(FilterOf(category, mask));
}

void Collider2D::SetCollisionMask(int bits) {
    mask = bits;
    if (fixture) fixture->SetFilterData(FilterOf(category, mask));
}

// While attached, this is the host in use, which may lag behind a hierarchy change until the next
// step; while off, it is the one that would be found now.
Rigidbody2D* Collider2D::attachedRigidbody() const { return fixture ? host : FindHost(); }

Bounds Collider2D::bounds() const { return ShapeBounds(transform().LocalToWorld()); }

void Collider2D::Awake() {
    physics = &Engine::Current().physics();
    serial_ = physics->NextColliderSerial();
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() { Detach(); }

void Collider2D::ShapeChanged() {
    if (fixture) RebuildFixture();
}

// Passes over a body that is being released, so its colliders can settle on one further up or
// become static.
Rigidbody2D* Collider2D::FindHost() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody2D* body = o->GetComponent<Rigidbody2D>(); body && !body->releasing) return body;
    return nullptr;
}

Rigidbody2D* Collider2D::RememberedHost() {
    return hostMemo.Get([this] { return FindHost(); });
}

bool Collider2D::IsTouchable() const { return fixture && fixture->GetBody()->IsEnabled() && IsActiveAndEnabled(); }

void Collider2D::Attach() {
    // Repeated calls do nothing, and neither does a call before Awake has set the world.
    if (fixture || !physics || !IsActiveAndEnabled()) return;
    Rigidbody2D* body = FindHost();
    if (body && !body->body) return;  // that body takes this collider on when it is made
    host = body;
    if (!host) {
        const Transform& t = transform();
        // Remembered so that FollowTransform can tell when the transform has moved since.
        ownBodyPosition = t.position().xy();
        ownBodyRotation = t.rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToBox2D(ownBodyPosition);
        def.angle = ownBodyRotation * mathf::DEG_TO_RAD;
        ownBody = physics->box2d().CreateBody(&def);
    }
    // host must be set by now: BuildFixture reaches it through BodyObject to work out the
    // placement.
    BuildFixture(host ? *host->body : *ownBody);
    if (host) host->Carry(*this);
    physics->Add(*this);
}

// Both OnDisable and OnDestroy come here; the second call finds no fixture and returns.
void Collider2D::Detach() {
    if (!fixture) return;
    // Also blanks this collider in trigger contacts still being delivered, so no callback gets a
    // pointer to it.
    physics->Remove(*this);
    if (host) {
        host->body->DestroyFixture(fixture);
        host->Drop(*this);
        host = nullptr;
    } else {
        // Destroying a body destroys its fixtures with it, so the fixture needs no call of its
        // own.
        physics->box2d().DestroyBody(ownBody);
        ownBody = nullptr;
    }
    fixture = nullptr;
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

void Collider2D::BuildFixture(b2Body& body) {
    placementScale = BodyObject().transform().lossyScale();
    placement = PlacementOnBody(placementScale);
    // Kept for PlacementChanged, whose shortcut must give the answer a full comparison would, even
    // with a NaN.
    placementEqualsItself = SamePlacement(placement, placement);
    b2FixtureDef def;
    def.density = 1;
    def.isSensor = trigger;
    def.filter = FilterOf(category, mask);
    // The fixture holds a raw pointer to this collider and must not outlive it; OnDestroy sees to
    // that through Detach.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = CreateFixture(body, def, placement);
}

void Collider2D::RebuildFixture() {
    // Fetched first, because the fixture that leads to the body is destroyed next. The collider
    // stays in the world's list and keeps its serial.
    b2Body& body = *fixture->GetBody();
    body.DestroyFixture(fixture);
    BuildFixture(body);
    // The body's mass depends on its fixtures, and one was just replaced.
    if (host) host->RefreshMass();
}

// Called before every step: a static collider's body goes where its transform went, and a
// shape whose scale or place on its body changed is rebuilt.
void Collider2D::FollowTransform() {
    // Objects were reparented or a body came or went. Reattaching builds from the current
    // transform, so the checks below are not needed.
    if (RememberedHost() != host) {
        Reattach();
        return;
    }
    if (ownBody) {
        const Transform& t = transform();
        // Exact comparison leaves a resting static body untouched, sparing Box2D the update.
        if (t.position2D() != ownBodyPosition || t.rotation() != ownBodyRotation) {
            ownBodyPosition = t.position2D();
            ownBodyRotation = t.rotation();
            ownBody->SetTransform(ToBox2D(ownBodyPosition), ownBodyRotation * mathf::DEG_TO_RAD);
        }
    }
    if (PlacementChanged()) RebuildFixture();
}

const GameObject& Collider2D::BodyObject() const { return host ? host->gameObject() : gameObject(); }

// The body sits at its object's world position and rotation, unscaled; the shape takes that
// object's world scale and the local placements of the objects between it and this collider.
// Built from local values only, so it does not drift as the body moves.
Affine Collider2D::PlacementOnBody(Vec2 bodyScale) const {
    const GameObject& bodyObject = BodyObject();
    Affine chain;
    // Parents multiply from the left, so the collider's own placement applies first. For body,
    // arm, hand with the collider on the hand this gives arm * hand; on the body's own object the
    // loop does not run.
    for (const GameObject* o = &gameObject(); o && o != &bodyObject; o = o->parent())
        chain = o->transform().LocalAffine() * chain;
    return Affine{bodyScale.x, 0, 0, bodyScale.y, 0, 0} * chain;
}

// Whether the placement made now compares unequal, value by value, to the one built.
bool Collider2D::PlacementChanged() const {
    const GameObject& bodyObject = BodyObject();
    const Vec2 scale = bodyObject.transform().lossyScale();
    // On the body's own object the chain is empty and the scale decides everything, so equal bits
    // spare building the placement again.
    if (&bodyObject == &gameObject() && SameBits(scale, placementScale)) return !placementEqualsItself;
    return !SamePlacement(PlacementOnBody(scale), placement);
}

}  // namespace engine
