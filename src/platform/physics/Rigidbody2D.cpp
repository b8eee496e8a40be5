/*
 * Keeps a Box2D body and its object's transform in agreement from step to step. Setters for
 * physical properties store the value in `settings` and pass it to the body if there is one, so
 * they work before CreateBody builds the body from those settings and the transform. PushTransform
 * has to run before the simulation and PullTransform after it, because the second compares against
 * the placement the first recorded. The synced placement then links one step to the next, showing
 * whether the transform was moved in between.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::KINEMATIC: return b2_kinematicBody;
        case RigidbodyType2D::STATIC: return b2_staticBody;
        case RigidbodyType2D::DYNAMIC: break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : ComponentOf(other), settings(other.settings) {
    // The simulation changes the body's motion without touching `settings`, so the copy asks the
    // getters, which prefer the live body.
    settings.velocity = other.velocity();
    settings.angularVelocity = other.angularVelocity();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    settings.type = type;
    if (!body) return;
    body->SetType(ToBox2D(type));
    // Box2D recomputes the mass from the shapes when the type changes, so the set mass has to be
    // put back.
    RefreshMass();
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::KINEMATIC : RigidbodyType2D::DYNAMIC);
}

void Rigidbody2D::SetMass(float value) {
    settings.mass = std::max(value, MINIMUM_MASS);
    RefreshMass();
}

void Rigidbody2D::SetDrag(float value) {
    settings.drag = std::max(value, 0.0f);
    if (body) body->SetLinearDamping(settings.drag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    settings.angularDrag = std::max(value, 0.0f);
    if (body) body->SetAngularDamping(settings.angularDrag);
}

void Rigidbody2D::SetGravityScale(float value) {
    settings.gravityScale = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    settings.freezeRotation = value;
    if (value) settings.angularVelocity = 0;
    if (!body) return;
    body->SetFixedRotation(value);
    // Changing the fixed-rotation flag also makes Box2D recompute the mass from the shapes.
    RefreshMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    settings.simulated = value;
    ApplySimulation();
}

Vec2 Rigidbody2D::velocity() const { return body ? FromBox2D(body->GetLinearVelocity()) : settings.velocity; }

void Rigidbody2D::SetVelocity(Vec2 value) {
    if (settings.type == RigidbodyType2D::STATIC) return;
    settings.velocity = value;
    if (body) body->SetLinearVelocity(ToBox2D(value));
}

float Rigidbody2D::angularVelocity() const {
    return body ? body->GetAngularVelocity() * mathf::RAD_TO_DEG : settings.angularVelocity;
}

// Box2D keeps integrating a set angular speed even with fixed rotation; a frozen body refuses it.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (settings.type == RigidbodyType2D::STATIC || settings.freezeRotation) return;
    settings.angularVelocity = degreesPerSecond;
    if (body) body->SetAngularVelocity(degreesPerSecond * mathf::DEG_TO_RAD);
}

Vec2 Rigidbody2D::position() const { return transform().position2D(); }

void Rigidbody2D::SetPosition(Vec2 value) {
    Transform& t = transform();
    // Only the transform moves here; an enabled body follows at its next PushTransform, a disabled
    // one when it is enabled.
    t.SetPosition({value, t.position().z});
}

float Rigidbody2D::rotation() const { return transform().rotation(); }

void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(degrees); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without an enabled body the force is dropped, not kept for later.
    if (!body || !body->IsEnabled()) return;
    if (mode == ForceMode2D::IMPULSE) body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    else body->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // Only notes the target, replacing an earlier one; PushTransform turns it into a velocity. The
    // step count lets SetBodyEnabled tell later whether the request has gone stale.
    moveTarget = target;
    if (physics) moveAskedAtStep = physics->StepCount();
}

void Rigidbody2D::Awake() { CreateBody(); }

void Rigidbody2D::OnEnable() { ApplySimulation(); }

void Rigidbody2D::OnDisable() {
    // A body that is already off is left alone, so `disabledAtStep` keeps the count from when it
    // really went off.
    if (body && body->IsEnabled()) SetBodyEnabled(false);
}

void Rigidbody2D::OnDestroy() { ReleaseBody(); }

void Rigidbody2D::CreateBody() {
    physics = &Engine::Current().physics();
    const Transform& t = transform();
    b2BodyDef def;
    def.type = ToBox2D(settings.type);
    def.position = ToBox2D(t.position2D());
    def.angle = t.rotation() * mathf::DEG_TO_RAD;
    def.linearVelocity = ToBox2D(settings.velocity);
    def.angularVelocity = settings.angularVelocity * mathf::DEG_TO_RAD;
    def.linearDamping = settings.drag;
    def.angularDamping = settings.angularDrag;
    def.gravityScale = settings.gravityScale;
    def.fixedRotation = settings.freezeRotation;
    def.enabled = settings.simulated && IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = physics->box2d().CreateBody(&def);
    // A move asked for before the body was made waits for the first step that meets it.
    moveAskedAtStep = disabledAtStep = physics->StepCount();
    physics->Add(*this);
    // The body starts where the transform is, so the first PushTransform sees no move unless code
    // makes one.
    syncedPosition = t.position2D();
    syncedRotation = t.rotation();
    RefreshMass();
    // Colliders that woke before this body (or sit on a static body of their own) move onto it.
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true))
        if (collider->FindHost() == this) collider->Reattach();
}

void Rigidbody2D::ReleaseBody() {
    if (!body) return;
    releasing = true;
    StructureChanged();  // colliders below no longer find this body
    // Drop erases from `carried`, so a copy is walked; it also remembers whom to attach again
    // below. Detaching comes before DestroyBody because Box2D destroys a body's fixtures along
    // with it.
    const std::vector<Collider2D*> riders = carried;
    for (Collider2D* collider : riders) collider->Detach();
    physics->Remove(*this);
    physics->box2d().DestroyBody(body);
    body = nullptr;
    // Colliders that stay on: onto a body further up, or a static body of their own.
    for (Collider2D* collider : riders) collider->Attach();
}

void Rigidbody2D::ApplySimulation() {
    const bool on = settings.simulated && IsActiveAndEnabled();
    if (!body || body->IsEnabled() == on) return;
    // The transform may have moved while the body was off, so the body is placed before it can
    // touch anything.
    if (on) TeleportToTransform();
    SetBodyEnabled(on);
}

void Rigidbody2D::SetBodyEnabled(bool on) {
    body->SetEnabled(on);
    physics->SetStepped(*this, on);
    if (!on) {
        disabledAtStep = physics->StepCount();
        return;
    }
    // A target survives only if no step began since the later of the request and the disabling.
    // Disabled at count 7 and asked at 9, it is kept when enabled at 9 (9 > 9 fails) and dropped
    // at 10.
    const bool stepsPassed = physics->StepCount() > std::max(moveAskedAtStep, disabledAtStep);
    if (stepsPassed) moveTarget.reset();
}

void Rigidbody2D::Carry(Collider2D& collider) {
    carried.push_back(&collider);
    // A collider joining or leaving changes the distribution of the shapes, so the mass is worked
    // out again here and in Drop.
    RefreshMass();
}

void Rigidbody2D::Drop(Collider2D& collider) {
    std::erase(carried, &collider);
    RefreshMass();
}

// Box2D derives mass from the shapes' areas; keep their distribution, scaled to the set mass.
void Rigidbody2D::RefreshMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Goes back to the shape-derived values first; otherwise the figures read below would be those
    // set by an earlier call.
    body->ResetMassData();
    b2MassData shaped;
    body->GetMassData(&shaped);
    b2MassData wanted;
    wanted.mass = settings.mass;
    wanted.center = shaped.center;
    // Inertia grows in proportion to mass: shapes of mass 4 and inertia 2 with a set mass of 1
    // give 2 * 1 / 4 = 0.5. Without shapes there is nothing to scale, and the inertia is 0.
    wanted.I = body->GetFixtureList() && shaped.mass > 0 ? shaped.I * settings.mass / shaped.mass : 0;
    body->SetMassData(&wanted);
}

void Rigidbody2D::TeleportToTransform() {
    const Transform& t = transform();
    syncedPosition = t.position2D();
    syncedRotation = t.rotation();
    body->SetTransform(ToBox2D(syncedPosition), syncedRotation * mathf::DEG_TO_RAD);
}

void Rigidbody2D::PushTransform(float deltaSeconds) {
    const Transform& t = transform();
    // Exact comparison works because the synced values were read from this same transform; a
    // difference means it was moved since.
    if (t.position2D() != syncedPosition || t.rotation() != syncedRotation) TeleportToTransform();
    if (moveTarget) {
        velocityBeforeMove = FromBox2D(body->GetLinearVelocity());
        // The speed that covers the distance in one step: 0.5 units in 0.02 s gives 25 units per
        // second. It is measured after any teleport above, and `deltaSeconds` must not be 0.
        body->SetLinearVelocity(ToBox2D((*moveTarget - FromBox2D(body->GetPosition())) / deltaSeconds));
    }
    pushedPosition = FromBox2D(body->GetPosition());
    pushedAngle = body->GetAngle();
}

// Only what the step changed is written back, so a resting body leaves its transform exact.
void Rigidbody2D::PullTransform() {
    if (body->GetType() == b2_staticBody) return;
    if (moveTarget) {
        // Contacts, gravity or damping may have kept the body from landing exactly, so it is put
        // on the target. The velocity from before the move returns, or the body would fly on at
        // the speed of the move.
        body->SetTransform(ToBox2D(*moveTarget), body->GetAngle());
        body->SetLinearVelocity(ToBox2D(velocityBeforeMove));
        moveTarget.reset();
    }
    Transform& t = transform();
    const Vec2 reached = FromBox2D(body->GetPosition());
    if (reached != pushedPosition) t.SetPosition({reached, t.position().z});
    if (body->GetAngle() != pushedAngle) t.SetRotation(body->GetAngle() * mathf::RAD_TO_DEG);
    // Read back from the transform, not the body, so that rounding on the way in is not taken for
    // a move by the next PushTransform.
    syncedPosition = t.position2D();
    syncedRotation = t.rotation();
}

}  // namespace engine
