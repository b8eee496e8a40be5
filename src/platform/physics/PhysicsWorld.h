#pragma once
// The 2D simulation of a running engine, stepped once per fixed step. Between steps the scene
// objects' transforms are the truth: code may move them at will. A step first carries those
// moves into the bodies, then simulates, writes the bodies back into the transforms, and at
// last tells both sides of every trigger overlap that began, once the simulation is at rest.
// As in Box2D, a contact needs at least one dynamic body: kinematic and static colliders never
// meet each other.
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/TriggerContact.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class TriggerListener;

class PhysicsWorld {
public:
    static constexpr float DEFAULT_GRAVITY_Y = -9.81f;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 value);

    void Step(float deltaSeconds);
    // Steps begun so far.
    long StepCount() const { return steps; }

    // For the physics components.
    b2World& box2d() { return *world; }
    long NextColliderSerial() { return ++colliderSerials; }
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // A body is walked by the steps while it is enabled in the simulation.
    void SetStepped(Rigidbody2D& body, bool stepped);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

private:
    void DeliverTriggers();
    static void Tell(Collider2D* receiver, Collider2D* other);

    std::unique_ptr<TriggerListener> triggers;
    std::unique_ptr<b2World> world;
    // The enabled bodies, in the order they got their body: pooled units keep disabled bodies,
    // which a step need not visit.
    std::vector<Rigidbody2D*> enabledBodies;
    long bodySerials = 0;
    long steps = 0;
    std::vector<Collider2D*> colliders;    // with a fixture, in the order they got it
    std::vector<Collider2D*> following;    // the copy a step walks, kept for its storage
    std::vector<TriggerContact> delivering;
    long colliderSerials = 0;
};

}  // namespace engine
