#pragma once
// A fresh engine per test and a few helpers for building small physics scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Remembers the colliders it was told about; may act on each one.
struct TriggerLog : ComponentOf<TriggerLog> {
    std::vector<Collider2D*> others;
    std::function<void(TriggerLog&, Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        others.push_back(&other);
        if (onEnter) onEnter(*this, other);
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float DT = TimeState::FIXED_DELTA_TIME;

    Engine engine;
    World& world = engine.world();

    GameObject& Spawn(std::string name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = world.Create(std::move(name), parent);
        o.transform().localPosition = at;
        return o;
    }
    // A body without gravity, so only what the test does moves it.
    Rigidbody2D& FloatingBody(GameObject& o) {
        Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0);
        return body;
    }
    BoxCollider2D& Box(GameObject& o, Vec2 size, bool trigger = false) {
        BoxCollider2D& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    CircleCollider2D& Circle(GameObject& o, float radius, bool trigger = false) {
        CircleCollider2D& circle = o.AddComponent<CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetTrigger(trigger);
        return circle;
    }
    // A static trigger square of side 1 centred on `at`, listening for contacts.
    TriggerLog& Zone(Vec3 at, std::string name = "zone") {
        GameObject& zone = Spawn(std::move(name), at);
        Box(zone, {1, 1}, true);
        return zone.AddComponent<TriggerLog>();
    }
    // Exactly `count` fixed steps: a frame of one fixed delta owes one step.
    void Steps(int count) {
        const long before = engine.time().fixedStepCount;
        for (int i = 0; i < count; ++i) engine.Frame(DT);
        ASSERT_EQ(engine.time().fixedStepCount - before, count);
    }
};

}  // namespace physics_test
