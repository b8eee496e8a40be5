/*
 * Checks when and in what order colliders are told that a trigger overlap has begun, and what
 * happens when a callback changes the scene. The fixtures place trigger and solid colliders, move
 * them between or during steps, and read the TriggerLog on each side. Contacts are delivered one
 * after another within a step, so a callback that switches off or destroys an object affects the
 * deliveries still to come.
 */
#include <string>
#include <vector>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

// A zone at the origin and a small body that can be sent through it.
class TriggerTest : public PhysicsScene {
protected:
    // Fields are initialised in the order they are declared, and later ones use earlier ones, so
    // they must not be rearranged. The order also makes the zone's collider older than the
    // runner's.
    TriggerLog& zone = Zone({0, 0, 0});
    // The zone spans -0.5 to 0.5 and the runner's radius is 0.25, so it starts well clear of it.
    GameObject& runnerObject = Spawn("runner", {-2, 0, 0});
    Rigidbody2D& runner = FloatingBody(runnerObject);
    CircleCollider2D& runnerCollider = Circle(runnerObject, 0.25f);
    TriggerLog& runnerLog = runnerObject.AddComponent<TriggerLog>();
    Collider2D& zoneCollider = *zone.GetComponent<Collider2D>();

    // Moves the runner by `distance` along x in steps of 0.1.
    void Run(float distance) {
        runner.SetVelocity({distance > 0 ? 5.0f : -5.0f, 0});
        // At speed 5 a step covers 0.1, so a distance of 2 takes 20 steps. Rounding matters
        // because the float quotient may fall just under a whole number, and truncation would lose
        // a step.
        Steps(static_cast<int>(std::lround(std::fabs(distance) / (5 * DT))));
        runner.SetVelocity({0, 0});
    }
};

TEST_F(TriggerTest, EnterReachesBothSidesOncePerOverlap) {
    Run(2);
    ASSERT_EQ(zone.others.size(), 1u);
    EXPECT_EQ(zone.others[0], &runnerCollider);
    ASSERT_EQ(runnerLog.others.size(), 1u);
    EXPECT_EQ(runnerLog.others[0], &zoneCollider);

    Steps(50);
    // A teleport from one place inside the zone to another keeps the overlap going, so it must not
    // count as a new entry.
    runnerObject.transform().localPosition = {0.2f, 0.1f, 0};
    Steps(5);
    EXPECT_EQ(zone.others.size(), 1u) << "not again while still overlapping";

    // Goes from 0.2 to 3.2, fully outside, and then back to 0.2, which makes a second overlap.
    Run(3);
    EXPECT_EQ(zone.others.size(), 1u) << "leaving is not entering";
    Run(-3);
    EXPECT_EQ(zone.others.size(), 2u);
    EXPECT_EQ(runnerLog.others.size(), 2u);
}

TEST_F(TriggerTest, NothingIsToldWhileEitherColliderIsOff) {
    zoneCollider.SetEnabled(false);
    Run(2);
    EXPECT_TRUE(zone.others.empty());
    EXPECT_TRUE(runnerLog.others.empty());

    zoneCollider.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zone.others.size(), 1u) << "switching on inside the zone is entering it";

    runnerCollider.SetEnabled(false);
    // Lets a step see the runner's collider off before the zone is switched off in its turn, so
    // that at no step from here on are both sides on.
    Steps(1);
    zone.gameObject().SetActive(false);
    runnerCollider.SetEnabled(true);
    Steps(5);
    EXPECT_EQ(zone.others.size(), 1u);
    EXPECT_EQ(runnerLog.others.size(), 1u);
}

TEST_F(TriggerTest, ContactsAreToldInCreationOrderOfTheColliders) {
    std::vector<std::string> journal;
    auto note = [&](TriggerLog& self, Collider2D& other) {
        journal.push_back(self.gameObject().name + "<-" + other.gameObject().name);
    };
    zone.onEnter = note;
    runnerObject.SetActive(false);
    // Created in this order, placed in the opposite order.
    for (const char* name : {"a", "b", "c"}) {
        // Spawned outside the zone and moved in together below, so that all three contacts begin
        // in the same step and only their order is in question.
        GameObject& unit = Spawn(name, {5, 0, 0});
        FloatingBody(unit);
        Circle(unit, 0.1f);
        unit.AddComponent<TriggerLog>().onEnter = note;
    }
    // The centres are 0.4 apart and the radii 0.1, so the units do not touch one another. An order
    // by position from the left would begin with c.
    world.Find("a")->transform().localPosition = {0.4f, 0, 0};
    world.Find("b")->transform().localPosition = {0, 0, 0};
    world.Find("c")->transform().localPosition = {-0.4f, 0, 0};
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone<-a", "a<-zone", "zone<-b", "b<-zone", "zone<-c", "c<-zone"}));
}

// An arrow overlapping two units in the same step, reacting to the first one it hears about.
class ArrowTest : public PhysicsScene {
protected:
    // The declaration order matters: Arrow() needs the object, and the arrow's collider must be
    // created before those of the units, so that the arrow hears of a contact first.
    GameObject& arrowObject = Spawn("arrow", {0, 0, 0});
    TriggerLog& arrow = Arrow();
    TriggerLog& first = Unit("first");
    TriggerLog& second = Unit("second");

    TriggerLog& Arrow() {
        FloatingBody(arrowObject);
        Box(arrowObject, {0.6f, 0.1f}, true);
        return arrowObject.AddComponent<TriggerLog>();
    }
    TriggerLog& Unit(std::string name) {
        GameObject& unit = Spawn(std::move(name), {5, 0, 0});
        FloatingBody(unit);
        Box(unit, {0.5f, 1});
        return unit.AddComponent<TriggerLog>();
    }
    // Both units move before the single step, so the arrow's callback for one runs while the
    // contact with the other is still waiting.
    void BothUnitsOnTheArrow() {
        first.transform().localPosition = {0, 0, 0};
        second.transform().localPosition = {0, 0, 0};
        Steps(1);
    }
};

TEST_F(ArrowTest, DeactivatingTheArrowOnItsFirstHitSparesTheSecondUnit) {
    arrow.onEnter = [](TriggerLog& self, Collider2D&) { self.gameObject().SetActive(false); };
    BothUnitsOnTheArrow();
    EXPECT_EQ(arrow.others.size(), 1u);
    // Even the first unit hears nothing: the arrow is told first, and by the unit's turn the arrow
    // is already inactive.
    EXPECT_EQ(first.others.size() + second.others.size(), 0u) << "a switched-off arrow touches no one";
    Steps(5);
    EXPECT_EQ(arrow.others.size(), 1u);
}

TEST_F(ArrowTest, DestroyingTheArrowInItsCallbackIsSafe) {
    // Counted outside the arrow, because its log is destroyed with it and cannot be read
    // afterwards.
    int hits = 0;
    arrow.onEnter = [this, &hits](TriggerLog& self, Collider2D&) {
        ++hits;
        world.Destroy(self.gameObject());
    };
    BothUnitsOnTheArrow();  // the arrow is gone at the end of that frame
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(world.Find("arrow"), nullptr);
    Steps(5);
    EXPECT_TRUE(second.others.empty());
}

TEST_F(ArrowTest, DestroyingOrDeactivatingWhatWasHitIsSafe) {
    // The arrow stays active and so hears of both units, although each is taken out during its own
    // contact.
    arrow.onEnter = [this](TriggerLog&, Collider2D& other) {
        if (other.gameObject().name == "first") world.Destroy(other.gameObject());
        else other.gameObject().SetActive(false);
    };
    BothUnitsOnTheArrow();
    EXPECT_EQ(arrow.others.size(), 2u);
    EXPECT_TRUE(second.others.empty()) << "deactivated before its turn came";
    EXPECT_EQ(world.Find("first"), nullptr);
    Steps(5);
    EXPECT_EQ(arrow.others.size(), 2u);
}

}  // namespace
}  // namespace physics_test
