#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerListener.h"

namespace engine {

PhysicsWorld::PhysicsWorld()
    : triggers(std::make_unique<TriggerListener>()),
      world(std::make_unique<b2World>(b2Vec2(0, DEFAULT_GRAVITY_Y))) {
    world->SetContactListener(triggers.get());
    // A sleeping body stops reporting overlaps; units stand still a lot and must still be hit.
    world->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return FromBox2D(world->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 value) { world->SetGravity(ToBox2D(value)); }

void PhysicsWorld::Step(float deltaSeconds) {
    ++steps;
    for (Rigidbody2D* body : enabledBodies) body->PushTransform(deltaSeconds);
    // A collider that changes hosts leaves and rejoins the list: walk a copy.
    following.assign(colliders.begin(), colliders.end());
    for (Collider2D* collider : following) collider->FollowTransform();
    world->Step(deltaSeconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Rigidbody2D* body : enabledBodies) body->PullTransform();
    DeliverTriggers();
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    body.serial = ++bodySerials;
    if (body.body->IsEnabled()) SetStepped(body, true);
}

void PhysicsWorld::Remove(Rigidbody2D& body) { std::erase(enabledBodies, &body); }

void PhysicsWorld::SetStepped(Rigidbody2D& body, bool stepped) {
    if (!stepped) {
        std::erase(enabledBodies, &body);
        return;
    }
    auto before = [](long serial, const Rigidbody2D* other) { return serial < other->serial; };
    enabledBodies.insert(std::upper_bound(enabledBodies.begin(), enabledBodies.end(), body.serial, before), &body);
}

void PhysicsWorld::Add(Collider2D& collider) { colliders.push_back(&collider); }

void PhysicsWorld::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
    for (TriggerContact& contact : delivering) {
        if (contact.first == &collider) contact.first = nullptr;
        if (contact.second == &collider) contact.second = nullptr;
    }
}

// Callbacks may switch off, deactivate or destroy anything, so every contact is checked again
// right before each side hears of it.
void PhysicsWorld::DeliverTriggers() {
    delivering = triggers->TakeInOrder();
    for (size_t i = 0; i < delivering.size(); ++i) {
        Tell(delivering[i].first, delivering[i].second);
        Tell(delivering[i].second, delivering[i].first);
    }
    delivering.clear();
}

void PhysicsWorld::Tell(Collider2D* receiver, Collider2D* other) {
    if (!receiver || !other || !receiver->IsTouchable() || !other->IsTouchable()) return;
    receiver->gameObject().SendTriggerEnter(*other);
}

}  // namespace engine
