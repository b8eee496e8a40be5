#pragma once
// A simulated 2D body. Its object's transform places it: code that moves the transform between
// steps teleports the body, and after each step the body's result is written back (x, y and
// rotation; z is depth and stays as it is). Colliders on the object and below it ride on it.
// Angles are in degrees, angular speeds in degrees per second, drag is Box2D's damping.
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { DYNAMIC, KINEMATIC, STATIC };
enum class ForceMode2D { FORCE, IMPULSE };

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    static constexpr float MINIMUM_MASS = 0.0001f;

    Rigidbody2D() = default;
    // A copy takes the settings and the motion, never the body: each live copy makes its own.
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType() const { return settings.type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings.type == RigidbodyType2D::KINEMATIC; }
    void SetKinematic(bool kinematic);
    // The mass stays what is set here, whatever the size of the colliders.
    float mass() const { return settings.mass; }
    void SetMass(float value);
    float drag() const { return settings.drag; }
    void SetDrag(float value);
    float angularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value);
    float gravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return settings.freezeRotation; }
    void SetFreezeRotation(bool value);
    // An unsimulated body stays where it is and touches nothing.
    bool simulated() const { return settings.simulated; }
    void SetSimulated(bool value);

    Vec2 velocity() const;
    void SetVelocity(Vec2 value);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // World placement; the same as the transform's.
    Vec2 position() const;
    void SetPosition(Vec2 value);
    float rotation() const;
    void SetRotation(float degrees);

    // FORCE acts over the next step (and is then used up); IMPULSE changes the velocity at once.
    // Only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::FORCE);
    // Moves the body to this point during the next step, sweeping through what lies between.
    void MovePosition(Vec2 target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::DYNAMIC;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        float gravityScale = 1;
        bool freezeRotation = false;
        bool simulated = true;
        Vec2 velocity;
        float angularVelocity = 0;
    };

    void CreateBody();
    void ReleaseBody();
    void ApplySimulation();
    void Carry(Collider2D& collider);
    void Drop(Collider2D& collider);
    void RefreshMass();
    void SetBodyEnabled(bool on);
    void TeleportToTransform();
    void PushTransform(float deltaSeconds);
    void PullTransform();

    Settings settings;
    PhysicsWorld* physics = nullptr;
    b2Body* body = nullptr;
    std::vector<Collider2D*> carried;
    bool releasing = false;
    // The transform's world placement as last carried into or out of the body.
    Vec2 syncedPosition;
    float syncedRotation = 0;
    // The body's own placement right before the step, to tell whether the step moved it.
    Vec2 pushedPosition;
    float pushedAngle = 0;
    long serial = 0;  // its place in the order bodies were made
    // A move asked for is dropped by the first step that finds the body disabled; the step
    // walks pass disabled bodies by, so the drop is made when the body is enabled again.
    std::optional<Vec2> moveTarget;
    long moveAskedAtStep = 0;
    long disabledAtStep = 0;
    Vec2 velocityBeforeMove;
};

}  // namespace engine
