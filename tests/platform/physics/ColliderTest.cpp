/*
 * Builds small scenes on the PhysicsScene fixture and checks how a collider takes its size, place
 * and carrying body from the object tree. Objects are set up first, Steps then advances the world,
 * and results are read from bounds(), attachedRigidbody() or the colliders a TriggerLog has met.
 * Table tests that step the world share one world between their cases, so each case is either
 * placed far from the earlier ones or destroys its objects at the end.
 */
#include <cmath>
#include <functional>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

using ColliderTest = PhysicsScene;

// One object and the bounds expected of it: the last line holds the result, the fields above it
// the setup.
struct BoundsCase {
    const char* name;
    Vec3 position;
    float rotation;
    Vec2 scale;
    bool circle;
    Vec2 shapeSize;  // box size, or the circle's radius in x
    Vec2 offset;
    Vec2 center, size;
};

TEST_F(ColliderTest, BoundsFollowPositionScaleRotationAndOffset) {
    // In the first row the box is 2 * 2 by 1 * 3 = 4 by 3, and its offset of 0.5 doubles to 1,
    // moving the center from x = 3 to 4. A negative scale flips the offset but keeps the size
    // positive. A circle stays round by taking the larger absolute scale: 0.5 * 3 = 1.5 as radius,
    // so 3 across, with its offset at 1 - 3 = -2.
    const BoundsCase cases[] = {
        {"scaled box", {3, 4, 9}, 0, {2, 3}, false, {2, 1}, {0.5f, 0}, {4, 4}, {4, 3}},
        {"quarter turn", {0, 0, 0}, 90, {1, 1}, false, {2, 1}, {0, 0}, {0, 0}, {1, 2}},
        {"mirrored", {0, 0, 0}, 0, {-1, 1}, false, {2, 1}, {0.5f, 0}, {-0.5f, 0}, {2, 1}},
        {"circle, larger scale wins", {1, 1, 0}, 0, {2, -3}, true, {0.5f, 0}, {0, 1}, {1, -2}, {3, 3}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = Spawn(c.name, c.position);
        o.transform().localRotation = c.rotation;
        o.transform().localScale = {c.scale.x, c.scale.y, 1};
        Collider2D* collider = nullptr;
        if (c.circle) collider = &Circle(o, c.shapeSize.x);
        else collider = &Box(o, c.shapeSize);
        collider->SetOffset(c.offset);
        const Bounds b = collider->bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-5);
        EXPECT_NEAR(b.center.y, c.center.y, 1e-5);
        EXPECT_NEAR(b.size.x, c.size.x, 1e-5);
        EXPECT_NEAR(b.size.y, c.size.y, 1e-5);
    }
}

TEST_F(ColliderTest, BoundsOfAChildTakeTheParentsScaleAndGiveMinAndMax) {
    GameObject& parent = Spawn("unit", {10, 0, 0});
    parent.transform().localScale = {2, 2, 1};
    GameObject& hitbox = Spawn("hitbox", {1, 0.5f, 0}, &parent);
    const Bounds b = Box(hitbox, {1, 1}).bounds();
    // The parent doubles the child's position as well as its size: 10 + 2 * 1 = 12 and 2 * 0.5 =
    // 1, with a box 2 by 2 around that point.
    EXPECT_EQ(b.center, Vec2(12, 1));
    EXPECT_EQ(b.min(), Vec2(11, 0));
    EXPECT_EQ(b.max(), Vec2(13, 2));
}

// A crate with a box of height 1 lands on a ground whose top is at y = 0.5; the crate's own
// scale makes its box taller, also when the scale changes after the crate was built.
TEST_F(ColliderTest, FallingBodyRestsOnAStaticColliderAtItsScaledSize) {
    Box(Spawn("ground", {0, 0, 0}), {10, 1});
    GameObject& crate = Spawn("crate", {0, 3, 0});
    crate.AddComponent<Rigidbody2D>();
    Box(crate, {1, 1});
    TriggerLog& log = crate.AddComponent<TriggerLog>();
    Steps(100);
    // The ground's top at 0.5 plus half the crate's height gives 1.0. The tolerance covers the
    // small gap or overlap Box2D leaves between resting shapes.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f);
    EXPECT_TRUE(log.others.empty()) << "solid contacts are not trigger contacts";

    // The taller box now reaches into the ground, and the solver has to push the crate up until it
    // rests at 0.5 + 1.5 = 2.
    crate.transform().localScale = {1, 3, 1};
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.03f);
}

// A shape on its body's own object is sized by that object's world scale, whoever's scale
// changed; a zone at x = 2 is in reach only of a box stretched at least three times.
TEST_F(ColliderTest, AShapeOnItsBodysObjectFollowsEveryChangeOfItsWorldScale) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& runner)> change;
        bool reaches;
    };
    // Unscaled, the box ends at x = 0.5; four times as wide, it ends at x = 2, inside the zone.
    // The last two rows step between changes, so a shape that kept an earlier scale would give the
    // wrong answer. In the last one the world scale stays 2 while the factor moves from runner to
    // parent, before ending at 4.
    const Case cases[] = {
        {"unchanged", [](GameObject&, GameObject&) {}, false},
        {"its own scale", [](GameObject&, GameObject& r) { r.transform().localScale = {4, 1, 1}; }, true},
        {"its parent's scale", [](GameObject& p, GameObject&) { p.transform().localScale = {4, 1, 1}; }, true},
        {"mirrored by its parent", [](GameObject& p, GameObject&) { p.transform().localScale = {-4, 1, 1}; }, true},
        {"stretched, a step, and back",
         [this](GameObject&, GameObject& r) {
             r.transform().localScale = {4, 1, 1};
             Steps(1);
             r.transform().localScale = {1, 1, 1};
         },
         false},
        {"stretched one way and the other",
         [this](GameObject& p, GameObject& r) {
             r.transform().localScale = {2, 1, 1};
             Steps(1);
             p.transform().localScale = {2, 1, 1};
             r.transform().localScale = {1, 1, 1};
             Steps(1);
             p.transform().localScale = {1, 1, 1};
             r.transform().localScale = {4, 1, 1};
         },
         true},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases are not destroyed, so each gets its own row, 10 units above the last.
        y += 10;
        GameObject& parent = Spawn("parent", {0, y, 0});
        GameObject& runner = Spawn("runner", {0, 0, 0}, &parent);
        FloatingBody(runner);
        Box(runner, {1, 1});
        // Lets the shape be built at scale 1 first, so that the change has to reach an existing
        // shape.
        Steps(1);
        c.change(parent, runner);
        Steps(1);
        // Added only after the change has been stepped: a zone present earlier would also log a
        // box that was stretched for a moment.
        TriggerLog& zone = Zone({2, y, 0});
        Steps(2);
        EXPECT_EQ(zone.others.size(), c.reaches ? 1u : 0u);
    }
}

TEST_F(ColliderTest, ChildColliderRidesOnItsParentsBody) {
    GameObject& unit = Spawn("unit", {-3, 0, 0});
    Rigidbody2D& body = FloatingBody(unit);
    GameObject& hitbox = Spawn("hitbox", {0, 1, 0}, &unit);
    BoxCollider2D& box = Box(hitbox, {0.5f, 0.5f}, true);
    TriggerLog& hitboxLog = hitbox.AddComponent<TriggerLog>();
    TriggerLog& zone = Zone({0, 1, 0});
    EXPECT_EQ(box.attachedRigidbody(), &body);

    // Only the unit is given a velocity. The hitbox, 1 above it, can reach the zone at (0, 1) only
    // by being carried along.
    body.SetVelocity({10, 0});
    Steps(15);
    // Both sides must log exactly one contact, each naming the other; the assertion guards the
    // index below.
    ASSERT_EQ(hitboxLog.others.size(), 1u);
    EXPECT_EQ(hitboxLog.others[0]->gameObject().name, "zone");
    ASSERT_EQ(zone.others.size(), 1u);
    EXPECT_EQ(zone.others[0], &box);
}

TEST_F(ColliderTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
    Box(Spawn("ground", {0, 0, 0}), {10, 1});
    GameObject& crate = Spawn("crate", {0, 3, 0});
    BoxCollider2D& box = Box(crate, {1, 1});
    // Null stands for a collider that no body carries and that is therefore static.
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    // Had the box stayed static in the air, the body would have had no shape to land with.
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f) << "it fell and landed as one body";
}

TEST_F(ColliderTest, ColliderMovedUnderABodyRidesOnIt) {
    GameObject& unit = Spawn("unit", {-3, 0, 0});
    Rigidbody2D& body = FloatingBody(unit);
    GameObject& hitbox = Spawn("hitbox", {-3, 0, 0});
    BoxCollider2D& box = Box(hitbox, {0.5f, 0.5f}, true);
    TriggerLog& zone = Zone({0, 0, 0});
    // Settles the hitbox as a static collider of its own, so that the new parent has to move it to
    // another body.
    Steps(1);
    hitbox.SetParent(&unit);
    Steps(1);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    body.SetVelocity({10, 0});
    Steps(15);
    EXPECT_EQ(zone.others.size(), 1u);
}

TEST_F(ColliderTest, RemovingTheBodyLeavesAStaticColliderThatStillMeetsOthers) {
    GameObject& post = Spawn("post", {0, 0, 0});
    Rigidbody2D& body = FloatingBody(post);
    BoxCollider2D& box = Box(post, {1, 1}, true);
    TriggerLog& log = post.AddComponent<TriggerLog>();
    world.Destroy(body);
    Steps(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);

    GameObject& ball = Spawn("ball", {0, 2, 0});
    // Box2D reports no contact between two static bodies, so the ball brings the moving one. The
    // post has lost its own but must still log the meeting.
    ball.AddComponent<Rigidbody2D>();
    Circle(ball, 0.2f);
    Steps(30);
    EXPECT_EQ(log.others.size(), 1u);
}

// A hitbox on an arm on a mount riding a unit, the mount and the unit each with a body, and two
// objects beside them, one with a body.
struct HostRig {
    World& world;
    // The test fills these by position, so their order must match the list there. They are
    // references, so the rig must not be used once the objects are gone.
    GameObject &unit, &mount, &arm, &hitbox, &loose, &other;

    // Looks the body up afresh on each call, so it reflects a change just made. A null name gives
    // null, which is also what a static collider reports, so both outcomes are compared the same
    // way.
    Rigidbody2D* BodyOf(const char* name) const {
        for (const GameObject* o : {&unit, &mount, &arm, &hitbox, &loose, &other})
            if (name && o->name == name) return o->GetComponent<Rigidbody2D>();
        return nullptr;
    }
};

struct HostChangeCase {
    const char* name;
    std::function<void(HostRig&)> change;
    const char* carrier;  // the object whose body carries the hitbox after it; null: static
};

// Each change comes after steps have settled which body carries the hitbox; the next step must
// carry it on the body the new structure gives.
TEST_F(ColliderTest, ColliderMovesToTheBodyTheChangedStructureGives) {
    // The nearest body wins, searching from the hitbox itself up through arm, mount and unit.
    // Removing the mount's body thus hands the hitbox to the unit, while removing the unit's
    // changes nothing. Moving the arm takes the hitbox with it as its child.
    const HostChangeCase cases[] = {
        {"arm moved to a root without a body", [](HostRig& r) { r.arm.SetParent(&r.loose); }, nullptr},
        {"arm moved under another body", [](HostRig& r) { r.arm.SetParent(&r.other); }, "other"},
        {"hitbox moved straight under the unit", [](HostRig& r) { r.hitbox.SetParent(&r.unit); }, "unit"},
        {"hitbox made a root", [](HostRig& r) { r.hitbox.SetParent(nullptr); }, nullptr},
        {"mount's body removed", [](HostRig& r) { r.world.Destroy(*r.BodyOf("mount")); }, "unit"},
        {"both bodies removed",
         [](HostRig& r) {
             r.world.Destroy(*r.BodyOf("mount"));
             r.world.Destroy(*r.BodyOf("unit"));
         },
         nullptr},
        {"unit's body removed, the nearer mount's stays", [](HostRig& r) { r.world.Destroy(*r.BodyOf("unit")); },
         "mount"},
        {"body added on the arm", [](HostRig& r) { r.arm.AddComponent<Rigidbody2D>().SetGravityScale(0); }, "arm"},
        {"mount's body removed and one added on the hitbox",
         [](HostRig& r) {
             r.world.Destroy(*r.BodyOf("mount"));
             // Without gravity the added body stays in place during the step.
             r.hitbox.AddComponent<Rigidbody2D>().SetGravityScale(0);
         },
         "hitbox"},
    };
    for (const HostChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& unit = Spawn("unit", {0, 0, 0});
        FloatingBody(unit);
        GameObject& mount = Spawn("mount", {0, 1, 0}, &unit);
        FloatingBody(mount);
        GameObject& arm = Spawn("arm", {0, 1, 0}, &mount);
        GameObject& hitbox = Spawn("hitbox", {0, 1, 0}, &arm);
        BoxCollider2D& box = Box(hitbox, {0.5f, 0.5f}, true);
        GameObject& loose = Spawn("loose", {5, 0, 0});
        GameObject& other = Spawn("other", {-5, 0, 0});
        FloatingBody(other);
        HostRig rig{world, unit, mount, arm, hitbox, loose, other};
        Steps(2);
        // Makes sure the case starts from the nearer of the two bodies, so a result that names
        // another one comes from the change.
        ASSERT_EQ(box.attachedRigidbody(), rig.BodyOf("mount"));

        c.change(rig);
        Steps(1);
        EXPECT_EQ(box.attachedRigidbody(), rig.BodyOf(c.carrier));
        // The hitbox is listed separately because one case makes it a root, below none of the
        // other three.
        for (GameObject* o : {&unit, &loose, &other, &hitbox}) world.Destroy(*o);
        Steps(1);
    }
}

TEST_F(ColliderTest, CollisionFilterDecidesWhetherTriggersMeet) {
    struct Case {
        int zoneCategory, ballMask;
        size_t contacts;
    };
    // The zone's category must share a bit with the ball's mask: 2 & 0xFFFF is 2 and they meet, 2
    // & ~2 is 0 and they do not, 4 & 4 is 4 and they meet again.
    for (const Case& c : {Case{2, 0xFFFF, 1}, Case{2, ~2, 0}, Case{4, 4, 1}}) {
        SCOPED_TRACE(c.ballMask);
        TriggerLog& zone = Zone({0, 0, 0});
        zone.GetComponent<Collider2D>()->SetCollisionCategory(c.zoneCategory);
        // Placed right on the zone, so they overlap from the first step and only the filter
        // decides whether a contact is logged.
        GameObject& ball = Spawn("ball", {0, 0, 0});
        FloatingBody(ball);
        Circle(ball, 0.2f).SetCollisionMask(c.ballMask);
        Steps(1);
        EXPECT_EQ(zone.others.size(), c.contacts);
        world.Destroy(zone.gameObject());
        world.Destroy(ball);
        // Lets the removal take effect before the next case puts its objects in the same spot.
        Steps(1);
    }
}

}  // namespace
}  // namespace physics_test
