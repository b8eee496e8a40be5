// Which components each per-frame phase calls, and in what order, as the world stops visiting
// components whose class has nothing to do in a phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "label:Phase" for the phases its class overrides.
struct Noted : ComponentOf<Noted> {
    // Points at the fixture's journal and is used unchecked, so it must be set before a phase
    // runs.
    Journal* journal = nullptr;
    std::string label;
    Noted(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
    void Note(const char* phase) const { journal->push_back(label + ":" + phase); }
};

// Naming Noted as the second base brings in its constructor and Note, while the class itself
// overrides a single phase.
struct FixedOnly : ComponentOf<FixedOnly, Noted> {
    using ComponentOf::ComponentOf;
    void FixedUpdate() override { Note("Fixed"); }
};

struct LateOnly : ComponentOf<LateOnly, Noted> {
    using ComponentOf::ComponentOf;
    void LateUpdate() override { Note("Late"); }
};

// Gets LateUpdate from its base and adds Update.
struct UpdateAndLate : ComponentOf<UpdateAndLate, LateOnly> {
    using ComponentOf::ComponentOf;
    void Update() override { Note("Update"); }
};

// Overrides no phase, so the world should stop visiting it altogether.
struct Plain : ComponentOf<Plain> {};

class WorldPhasesTest : public ::testing::Test {
protected:
    // One frame of exactly one fixed step.
    Journal Frame() {
        // Cleared first, so the result holds the calls of this frame alone. It is returned as a
        // copy, which the next frame can't change.
        journal.clear();
        engine.Frame(0.02f);
        return journal;
    }
    size_t Visited(Phase phase) const { return world.VisitedIn(phase); }

    Journal journal;  // outlives the engine
    Engine engine;
    World& world = engine.world();
};

TEST_F(WorldPhasesTest, EachPhaseCallsItsComponentsInJoiningOrderAndDropsTheRest) {
    GameObject& a = world.Create("a");
    GameObject& b = world.Create("b");
    // Components are added across the two objects in mixed order, so that the order of joining
    // differs from the order of the objects.
    b.AddComponent<UpdateAndLate>(&journal, "b1");
    a.AddComponent<Plain>();
    a.AddComponent<FixedOnly>(&journal, "a1");  // joins after b1 though its object came first
    b.AddComponent<LateOnly>(&journal, "b2");
    a.AddComponent<UpdateAndLate>(&journal, "a2");
    // The phases run one after another, fixed, update, late. Within a phase the order is that of
    // joining, so b2 comes before a2 in the late part.
    const Journal expected{"a1:Fixed", "b1:Update", "a2:Update", "b1:Late", "b2:Late", "a2:Late"};
    EXPECT_EQ(Frame(), expected);
    // Of the five components one overrides FixedUpdate, two override Update and three have
    // LateUpdate, counting the inherited one.
    EXPECT_EQ(Visited(Phase::FIXED_UPDATE), 1u);
    EXPECT_EQ(Visited(Phase::UPDATE), 2u);
    EXPECT_EQ(Visited(Phase::LATE_UPDATE), 3u);
    EXPECT_EQ(Frame(), expected) << "the order holds once the others are dropped";

    auto prefab = GameObject::CreateTemplate("copy");
    // A template isn't part of the world, so this component joins when it is instantiated, not
    // here.
    prefab->AddComponent<FixedOnly>(&journal, "c");
    world.Instantiate(*prefab, &a);
    EXPECT_EQ(Frame(), (Journal{"a1:Fixed", "c:Fixed", "b1:Update", "a2:Update", "b1:Late", "b2:Late", "a2:Late"}))
        << "a later copy comes last, even under an earlier object";
}

TEST_F(WorldPhasesTest, ComponentsSwitchedOnLaterRunAgain) {
    GameObject& pooled = world.Create("pooled");
    // Deactivated before its component is added, so that component joins the world without
    // starting.
    pooled.SetActive(false);
    pooled.AddComponent<UpdateAndLate>(&journal, "p");
    GameObject& other = world.Create("other");
    auto& off = other.AddComponent<LateOnly>(&journal, "o");
    off.SetEnabled(false);
    other.AddComponent<Plain>();
    EXPECT_TRUE(Frame().empty());
    // The second empty frame checks that components dropped from the visits stay quiet, before the
    // test switches them on again.
    EXPECT_TRUE(Frame().empty());

    off.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"o:Late"}));
    pooled.SetActive(true);
    EXPECT_EQ(Frame(), (Journal{"p:Update", "p:Late", "o:Late"})) << "started last, but joined the world first";
    pooled.SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"o:Late"}));
    pooled.SetActive(true);
    off.SetEnabled(false);
    off.SetEnabled(true);  // off and on again between two frames: still once a frame
    EXPECT_EQ(Frame(), (Journal{"p:Update", "p:Late", "o:Late"}));
}

// In its Update, destroys one component, switches another off and adds a third.
struct Meddler : ComponentOf<Meddler> {
    World* world = nullptr;
    // Chosen by the test. Both were added after the meddler, so its Update reaches them before
    // their own turn.
    Component *victim = nullptr, *switched = nullptr;
    Journal* journal = nullptr;
    void Update() override {
        // Does nothing until the test sets a victim, and nothing again once the changes are made,
        // because the last step clears it.
        if (!victim) return;
        world->Destroy(*victim);
        switched->SetEnabled(false);
        gameObject().AddComponent<UpdateAndLate>(journal, "new");
        victim = nullptr;
    }
};

TEST_F(WorldPhasesTest, ChangesDuringAPhaseShowInTheSameFrameAndNewcomersWaitForTheNext) {
    GameObject& o = world.Create("o");
    auto& meddler = o.AddComponent<Meddler>();
    auto& victim = o.AddComponent<UpdateAndLate>(&journal, "victim");
    auto& switched = o.AddComponent<UpdateAndLate>(&journal, "switched");
    o.AddComponent<UpdateAndLate>(&journal, "kept");
    // Lets all the components start and run once while the meddler still has no victim.
    Frame();
    meddler.world = &world;
    meddler.victim = &victim;
    meddler.switched = &switched;
    meddler.journal = &journal;
    // The victim and the switched-off component lose their Update in this very frame, since their
    // turn comes after the meddler's. The new one sits out the late phase as well.
    EXPECT_EQ(Frame(), (Journal{"kept:Update", "kept:Late"}));
    EXPECT_EQ(Frame(), (Journal{"kept:Update", "new:Update", "kept:Late", "new:Late"}));
    // Left over are the meddler, "kept" and "new". The late phase has one fewer, because the
    // meddler doesn't override it.
    EXPECT_EQ(Visited(Phase::UPDATE), 3u) << "the destroyed and the switched-off ones left";
    EXPECT_EQ(Visited(Phase::LATE_UPDATE), 2u);
    switched.SetEnabled(true);
    // Switched back on, it returns to its old place ahead of "kept" instead of going to the end.
    EXPECT_EQ(Frame(), (Journal{"switched:Update", "kept:Update", "new:Update", "switched:Late", "kept:Late", "new:Late"}));
}

// In its Update, switches on the components it was given.
struct Waker : ComponentOf<Waker> {
    std::vector<Component*> sleepers;
    Journal* journal = nullptr;
    void Update() override {
        journal->push_back("waker:Update");
        for (Component* c : sleepers) c->SetEnabled(true);
        // Emptied after use, so later frames don't switch the same components on again.
        sleepers.clear();
    }
};

TEST_F(WorldPhasesTest, AComponentSwitchedOnDuringAPhaseRunsInItOnlyIfItComesLater) {
    // The order of joining is early, waker, late, which puts one sleeper on either side of the
    // waker.
    auto& early = world.Create("early").AddComponent<UpdateAndLate>(&journal, "early");
    auto& waker = world.Create("waker").AddComponent<Waker>();
    waker.journal = &journal;
    GameObject& lateObject = world.Create("late");
    auto& late = lateObject.AddComponent<UpdateAndLate>(&journal, "late");
    Frame();
    early.SetEnabled(false);
    // Switched off and on as an object and then disabled as a component. The last step must win,
    // so the component stays out of the next frame.
    lateObject.SetActive(false);
    lateObject.SetActive(true);
    late.SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"waker:Update"}));
    EXPECT_EQ(Visited(Phase::UPDATE), 1u);

    waker.sleepers = {&early, &late};
    // The early one's turn in Update has passed when it wakes, so it misses that phase but joins
    // the late one. The late one is still ahead and runs in both.
    EXPECT_EQ(Frame(), (Journal{"waker:Update", "late:Update", "early:Late", "late:Late"}));
    // From the next frame on, all three run in their order of joining.
    EXPECT_EQ(Frame(), (Journal{"early:Update", "waker:Update", "late:Update", "early:Late", "late:Late"}));
}

}  // namespace
