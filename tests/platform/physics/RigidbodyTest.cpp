/*
 * Checks how a rigid body moves when the engine advances in fixed steps, by comparing velocities
 * and transforms with values worked out by hand. Tests build objects with the PhysicsScene
 * helpers, set up a body, advance with Steps or RunFrames and read the result back. Body and
 * transform feed each other: a step carries motion from the body to the transform, while a
 * transform edited between steps places the body anew. The later tests switch bodies off and on,
 * because velocity, pending moves and pending forces each fare differently across such a gap.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsScene;

// Semi-implicit Euler, as Box2D integrates: v_n = n g h, y_n = g h^2 n (n + 1) / 2.
float FallAfter(int steps, float gravityScale) {
    // With 50 fixed steps to a second the delta is 0.02, so 50 steps at scale 1 give g * 0.0004 *
    // 50 * 51 / 2 = 0.51 g. The continuous formula would give 0.5 g; the surplus comes from moving
    // by the speed already updated in the same step.
    return gravityScale * PhysicsWorld::DEFAULT_GRAVITY_Y * TimeState::FIXED_DELTA_TIME *
           TimeState::FIXED_DELTA_TIME * steps * (steps + 1) / 2;
}

TEST_F(RigidbodyTest, FallsUnderGravityAndKeepsItsDepth) {
    GameObject& ball = Spawn("ball", {1, 10, 3});
    Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
    Circle(ball, 0.5f);
    // Frames and fixed steps deliberately differ in length here, so the result also depends on 60
    // frames owing just 50 steps.
    engine.RunFrames(60);  // one second: 50 fixed steps
    const Vec3 at = ball.transform().position();
    EXPECT_NEAR(at.y, 10 + FallAfter(50, 1), 1e-3);
    EXPECT_NEAR(body.velocity().y, PhysicsWorld::DEFAULT_GRAVITY_Y * 50 * DT, 1e-3);
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.z, 3) << "z is depth, not physics";
}

// At 25 steps the expected fall is 0.13 g times the scale, and scale 0 must leave the ball where
// it was.
TEST_F(RigidbodyTest, GravityScaleScalesTheFall) {
    for (float scale : {0.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        GameObject& ball = Spawn("ball", {0, 0, 0});
        ball.AddComponent<Rigidbody2D>().SetGravityScale(scale);
        Steps(25);
        EXPECT_NEAR(ball.transform().position().y, FallAfter(25, scale), 1e-4);
        // Each round spawns its own ball at the origin, so the old one is removed first.
        world.Destroy(ball);
    }
}

// Drag divides the speed by 1 + drag * DT in each step instead of subtracting from it, so even
// strong drag cannot reverse the motion. With drag 10 the divisor is 1.2, and 25 steps bring 8
// down to about 0.084.
TEST_F(RigidbodyTest, LinearDragDampsTheSpeedEachStep) {
    for (float drag : {0.5f, 3.0f, 10.0f}) {
        SCOPED_TRACE(drag);
        GameObject& o = Spawn("runner", {0, 0, 0});
        Rigidbody2D& body = FloatingBody(o);
        body.SetDrag(drag);
        body.SetVelocity({8, 0});
        Steps(25);
        EXPECT_NEAR(body.velocity().x, 8 / std::pow(1 + drag * DT, 25.0f), 1e-3);
        world.Destroy(o);
    }
}

// Mass 2 makes both effects visible: the impulse changes the speed by 10 / 2 = 5 at once, while
// the force adds 10 / 2 * 0.02 = 0.1 during the next step.
TEST_F(RigidbodyTest, ForceActsOverOneStepAndImpulseAtOnce) {
    Rigidbody2D& pushed = FloatingBody(Spawn("pushed", {0, 0, 0}));
    Rigidbody2D& struck = FloatingBody(Spawn("struck", {0, 5, 0}));
    pushed.SetMass(2);
    struck.SetMass(2);
    pushed.AddForce({10, 0});
    struck.AddForce({10, 0}, ForceMode2D::IMPULSE);
    // Read before any step has run, so the force must still be pending while the impulse already
    // shows.
    EXPECT_FLOAT_EQ(pushed.velocity().x, 0);
    EXPECT_FLOAT_EQ(struck.velocity().x, 5);
    Steps(1);
    EXPECT_NEAR(pushed.velocity().x, 10 / 2.0f * DT, 1e-6);
    Steps(1);
    EXPECT_NEAR(pushed.velocity().x, 10 / 2.0f * DT, 1e-6) << "a force is used up by its step";
    EXPECT_FLOAT_EQ(struck.velocity().x, 5);
}

// The circles' areas differ by a factor of 900, so a mass derived from the shape would give very
// different speeds. Both bodies keep the default mass, and the expected 50 * DT holds only if that
// is 1.
TEST_F(RigidbodyTest, MassIsTheSetOneWhateverTheColliderSize) {
    GameObject& small = Spawn("small", {0, 0, 0});
    GameObject& large = Spawn("large", {0, 10, 0});
    Rigidbody2D& smallBody = FloatingBody(small);
    Rigidbody2D& largeBody = FloatingBody(large);
    Circle(small, 0.1f);
    Circle(large, 3);
    smallBody.AddForce({0, 50});
    largeBody.AddForce({0, 50});
    Steps(1);
    EXPECT_NEAR(smallBody.velocity().y, 50 * DT, 1e-5);
    EXPECT_NEAR(largeBody.velocity().y, 50 * DT, 1e-5);
}

// A crate dropped half over the edge of a ledge tips over it, unless its rotation is frozen.
TEST_F(RigidbodyTest, FreezeRotationKeepsABodyUpright) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        GameObject& ledge = Spawn("ledge", {0, 0, 0});
        Box(ledge, {2, 1});
        // The ledge's top is at 0.5 and its right edge at 1. The crate's bottom starts at 1.1 and
        // its centre at 1.3, past the edge, so it falls 0.6 before landing with only 0.2 of its
        // width supported.
        GameObject& crate = Spawn("crate", {1.3f, 1.6f, 0});
        Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
        body.SetFreezeRotation(frozen);
        Box(crate, {1, 1});
        Steps(40);
        // Tipping alone is not the whole check: a frozen body must also refuse a spin that is set
        // directly, hence the exact zeros below.
        body.SetAngularVelocity(90);
        Steps(1);
        if (frozen) {
            EXPECT_EQ(crate.transform().rotation(), 0);
            EXPECT_EQ(body.angularVelocity(), 0);
        } else {
            EXPECT_GT(std::fabs(crate.transform().rotation()), 5);
        }
        world.Destroy(ledge);
        world.Destroy(crate);
        // Both rounds build in the same place, so the old ledge and crate must be out of the world
        // before the next pair appears; this runs one more frame after their destruction.
        Steps(1);
    }
}

// After 50 steps, one second, the body has gone from (1, 2) to (3, 1) by its velocity alone. The
// large force and impulse would show up at once if either were applied, and the velocity is
// compared exactly.
TEST_F(RigidbodyTest, KinematicBodyMovesByItsVelocityAndIgnoresForcesAndGravity) {
    GameObject& o = Spawn("platform", {1, 2, 0});
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    Box(o, {1, 1});
    body.SetKinematic(true);
    body.SetVelocity({2, -1});
    body.AddForce({500, 500});
    body.AddForce({500, 500}, ForceMode2D::IMPULSE);
    Steps(50);
    EXPECT_NEAR(o.transform().position().x, 1 + 2 * 50 * DT, 1e-4);
    EXPECT_NEAR(o.transform().position().y, 2 - 50 * DT, 1e-4);
    EXPECT_EQ(body.velocity(), Vec2(2, -1));
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject& o = Spawn("runner", {0, 0, 0});
    Rigidbody2D& body = FloatingBody(o);
    // Without this the solver could turn the body, and the exact comparison of the rotation below
    // would no longer be justified.
    body.SetFreezeRotation(true);
    body.SetVelocity({1, 0});
    Steps(5);
    // The edit is picked up by the next step, which first places the body at the new spot and then
    // moves it by its velocity: 20 + 1 * 0.02 = 20.02.
    o.transform().localPosition = {20, 5, 7};
    o.transform().localRotation = 0.7f;
    Steps(1);
    EXPECT_NEAR(o.transform().position().x, 20 + DT, 1e-5);
    EXPECT_FLOAT_EQ(o.transform().position().y, 5);
    EXPECT_FLOAT_EQ(o.transform().position().z, 7);
    EXPECT_EQ(o.transform().rotation(), 0.7f) << "an unturned body leaves the rotation exact";
    EXPECT_EQ(body.velocity(), Vec2(1, 0));
}

// Only the parent is moved, yet the child's body must arrive at (10, 0) + (1, 1) = (11, 1). The
// local position is compared exactly, since writing the body's place back into the child must not
// disturb its offset.
TEST_F(RigidbodyTest, ChildBodyFollowsItsParentsMoves) {
    GameObject& unit = Spawn("unit", {0, 0, 0});
    GameObject& arrow = Spawn("arrow", {1, 1, 0}, &unit);
    arrow.AddComponent<Rigidbody2D>().SetKinematic(true);
    Steps(1);
    unit.transform().localPosition = {10, 0, 0};
    Steps(1);
    EXPECT_EQ(arrow.transform().position().xy(), Vec2(11, 1));
    EXPECT_EQ(arrow.transform().localPosition, Vec3(1, 1, 0));
}

// The move is a request that the next step carries out, however far the target. The velocity must
// read zero afterwards, so the body does not drift on in later steps.
TEST_F(RigidbodyTest, MovePositionArrivesInOneStepWithoutChangingTheVelocity) {
    GameObject& o = Spawn("platform", {0, 0, 0});
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.SetKinematic(true);
    body.MovePosition({3, 4});
    EXPECT_EQ(body.position(), Vec2(0, 0)) << "the move happens in the step";
    Steps(1);
    EXPECT_EQ(body.position(), Vec2(3, 4));
    EXPECT_EQ(body.velocity(), Vec2(0, 0));
}

// Steps walk the enabled bodies only; a move asked for is still dropped by the first step that
// finds its body switched off, and kept by a body switched off and on between two steps.
TEST_F(RigidbodyTest, AMoveAskedForIsDroppedByAStepThatFindsTheBodySwitchedOff) {
    struct Case {
        const char* name;
        // Makes the request and runs its own steps, because the order of asking, switching and
        // stepping is what tells the cases apart.
        std::function<void(GameObject&, Rigidbody2D&, Vec2 target)> script;
        // True if the body must end at the target, false if it must still be at its start.
        bool arrives;
    };
    const Case cases[] = {
        {"asked, then a step", [this](GameObject&, Rigidbody2D& body, Vec2 to) { body.MovePosition(to); Steps(1); }, true},
        {"asked, then a step while inactive",
         [this](GameObject& o, Rigidbody2D& body, Vec2 to) {
             body.MovePosition(to);
             o.SetActive(false);
             Steps(1);
             o.SetActive(true);
             // The step after switching on again matters: it would carry out the move if the
             // request had merely been postponed.
             Steps(1);
         },
         false},
        {"asked, then a step while unsimulated",
         [this](GameObject&, Rigidbody2D& body, Vec2 to) {
             body.MovePosition(to);
             body.SetSimulated(false);
             Steps(1);
             body.SetSimulated(true);
             Steps(1);
         },
         false},
        {"asked, then a step while the body is disabled",
         [this](GameObject&, Rigidbody2D& body, Vec2 to) {
             body.MovePosition(to);
             body.SetEnabled(false);
             Steps(1);
             body.SetEnabled(true);
             Steps(1);
         },
         false},
        {"asked while inactive, active again before the step",
         [this](GameObject& o, Rigidbody2D& body, Vec2 to) {
             o.SetActive(false);
             // These steps come before the request, so they have nothing to drop.
             Steps(2);
             body.MovePosition(to);
             o.SetActive(true);
             Steps(1);
         },
         true},
        {"asked while inactive, a step, then active",
         [this](GameObject& o, Rigidbody2D& body, Vec2 to) {
             o.SetActive(false);
             body.MovePosition(to);
             // The same calls as in the previous case, but now a step falls between asking and
             // switching on, and that loses the move.
             Steps(1);
             o.SetActive(true);
             Steps(1);
         },
         false},
        {"switched off and on again between two steps",
         [this](GameObject& o, Rigidbody2D& body, Vec2 to) {
             body.MovePosition(to);
             o.SetActive(false);
             o.SetActive(true);
             Steps(1);
         },
         true},
    };
    // Objects are not destroyed between cases, so each one starts 10 further along x: the first at
    // (10, 0) with target (13, 4), the second at (20, 0) with target (23, 4).
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10;
        GameObject& o = Spawn(c.name, {x, 0, 0});
        Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
        body.SetKinematic(true);
        // Lets the body take part in a step before the script runs, unlike the test below, where
        // the request precedes the first step.
        Steps(1);
        const Vec2 target{x + 3, 4};
        c.script(o, body, target);
        EXPECT_EQ(body.position(), c.arrives ? target : Vec2(x, 0));
    }
}

// The object is inactive before the body is added, so the two steps in between find nothing to
// drop the request from. This differs from a body that has already been stepped and is then
// switched off, which loses its move.
TEST_F(RigidbodyTest, AMoveAskedForBeforeTheBodyIsMadeWaitsForItsFirstStep) {
    GameObject& o = Spawn("late", {0, 0, 0});
    o.SetActive(false);
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.SetKinematic(true);
    body.MovePosition({3, 4});
    Steps(2);
    o.SetActive(true);
    // Activation alone must not carry out the move.
    EXPECT_EQ(body.position(), Vec2(0, 0));
    Steps(1);
    EXPECT_EQ(body.position(), Vec2(3, 4));
}

// Bodies switched off and on in another order than they were made: each one moves exactly
// over the steps it was on, and its transform follows it.
TEST_F(RigidbodyTest, BodiesSwitchedOnAndOffInAnyOrderMoveOnlyOverTheirStepsOn) {
    std::vector<GameObject*> objects;
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 4; ++i) {
        // Runners lie 2 apart in y and move along x only, so a mix-up between bodies cannot pass
        // for correct motion.
        objects.push_back(&Spawn("runner" + std::to_string(i), {0, 2.0f * i, 0}));
        bodies.push_back(&FloatingBody(*objects.back()));
        bodies.back()->SetVelocity({1, 0});
    }
    // Per round, which runners are on for its step.
    const std::vector<std::vector<bool>> rounds = {
        {true, true, true, true},   {false, true, false, true}, {false, false, false, true},
        {true, false, true, false}, {false, true, true, false}, {true, true, true, true},
    };
    std::vector<int> stepsOn(objects.size(), 0);
    for (const auto& on : rounds) {
        // Counts down to 0 without letting the unsigned index wrap in the body, so switching runs
        // against the order of creation. Runners that stay in the same state are set again too,
        // which must change nothing.
        for (size_t i = on.size(); i-- > 0;) objects[i]->SetActive(on[i]);
        Steps(1);
        // The columns add up to 3, 4, 4 and 4 steps, so the runners should end at x = 0.06, 0.08,
        // 0.08 and 0.08.
        for (size_t i = 0; i < on.size(); ++i) stepsOn[i] += on[i] ? 1 : 0;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(objects[i]->transform().position().x, stepsOn[i] * DT, 1e-5);
        // Compared exactly, because a transform written from another runner's body could still be
        // close to the expected distance.
        EXPECT_EQ(objects[i]->transform().position().x, bodies[i]->position().x);
    }
}

TEST_F(RigidbodyTest, TimeScaleZeroStopsTheSimulation) {
    GameObject& o = Spawn("ball", {0, 3, 0});
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.SetVelocity({3, 0});
    Time::SetTimeScale(0);
    // Steps cannot be used here: it asserts that each frame yields a fixed step, and at time scale
    // 0 no step is owed.
    engine.RunFrames(30);
    EXPECT_EQ(o.transform().position(), Vec3(0, 3, 0));
    EXPECT_EQ(body.velocity(), Vec2(3, 0));
}

TEST_F(RigidbodyTest, InactiveOrUnsimulatedBodyStaysAndResumesFromItsTransform) {
    GameObject& o = Spawn("runner", {0, 0, 0});
    Rigidbody2D& body = FloatingBody(o);
    body.SetVelocity({1, 0});
    o.SetActive(false);
    Steps(10);
    EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0));
    // Moved while switched off: on return the body must start from here and still have its old
    // velocity, giving 5 + 0.02 after one step.
    o.transform().localPosition = {5, 5, 0};
    o.SetActive(true);
    Steps(1);
    EXPECT_NEAR(o.transform().position().x, 5 + DT, 1e-5);

    body.SetSimulated(false);
    // Must be discarded, not stored. If it were kept, the first simulated step would change the
    // velocity checked below.
    body.AddForce({1000, 0});
    Steps(10);
    EXPECT_NEAR(o.transform().position().x, 5 + DT, 1e-5);
    body.SetSimulated(true);
    Steps(1);
    EXPECT_EQ(body.velocity(), Vec2(1, 0)) << "no force was saved up while unsimulated";
}

// Instances copy the template's settings, such as drag, but must share no simulation state with it
// or with each other. Only one body is set moving, so motion in the other two would reveal
// sharing.
TEST_F(RigidbodyTest, EachInstanceOfATemplateHasItsOwnBody) {
    auto unit = GameObject::CreateTemplate("unit");
    Rigidbody2D& templateBody = unit->AddComponent<Rigidbody2D>();
    templateBody.SetGravityScale(0);
    templateBody.SetDrag(1);
    Circle(*unit, 0.3f, true);

    GameObject& a = world.Instantiate(*unit, Vec3{0, 0, 0});
    GameObject& b = world.Instantiate(*unit, Vec3{5, 0, 0});
    Rigidbody2D& bodyA = *a.GetComponent<Rigidbody2D>();
    Rigidbody2D& bodyB = *b.GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(bodyB.drag(), 1);
    bodyA.SetVelocity({2, 0});
    Steps(10);
    // With drag 1 the ten steps cover 0.04 * (1/1.02 + ... + 1/1.02^10), about 0.36, so the bound
    // of 0.3 leaves some room.
    EXPECT_GT(a.transform().position().x, 0.3f);
    EXPECT_EQ(b.transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(bodyB.velocity(), Vec2(0, 0));
    EXPECT_EQ(templateBody.velocity(), Vec2(0, 0));

    // Destroying one instance must leave the other's body working, which the new velocity then
    // shows.
    world.Destroy(a);
    Steps(1);
    bodyB.SetVelocity({0, 1});
    Steps(5);
    EXPECT_GT(b.transform().position().y, 0);
}

}  // namespace
}  // namespace physics_test
